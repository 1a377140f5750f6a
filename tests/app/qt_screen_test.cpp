// The desktop's screens as the docking rule sees them: the one under a point, or the nearest one
// for a point off every screen, in twips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>
#include <memory>

#include "app/qt_platform_services.h"

namespace korvex {
namespace {

TEST(QtScreen, GivesTheScreenUnderAPointOrTheNearestOne) {
  // Two screens side by side, the second one lower and larger.
  QTemporaryFile config;
  ASSERT_TRUE(config.open());
  config.write(R"({"screens":[
    {"name":"a","x":0,"y":0,"width":1280,"height":720,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1},
    {"name":"b","x":1280,"y":100,"width":1920,"height":1080,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}
  ]})");
  config.flush();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config.fileName()).toUtf8());
  int argc = 1;
  char name[] = "qt_screen_test";
  char* argv[] = {name, nullptr};
  auto app = std::make_unique<QApplication>(argc, argv);
  ASSERT_EQ(QGuiApplication::screens().size(), 2);

  const QtScreen screen;
  const struct {
    const char* name;
    int x, y;
    ScreenArea area;
  } cases[] = {
      {"on the first", 1000, 1000, {0, 0, 19200, 10800}},
      {"on the second", 25000, 5000, {19200, 1500, 28800, 16200}},
      {"left of both", -9000, 2000, {0, 0, 19200, 10800}},
      {"right of both", 60000, 5000, {19200, 1500, 28800, 16200}},
      {"below the first, nearer the second", 19000, 20000, {19200, 1500, 28800, 16200}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ScreenArea area = screen.AreaAt(c.x, c.y);
    EXPECT_EQ(area.left, c.area.left);
    EXPECT_EQ(area.top, c.area.top);
    EXPECT_EQ(area.width, c.area.width);
    EXPECT_EQ(area.height, c.area.height);
  }
  EXPECT_EQ(screen.WidthTwips(), 19200);
}

}  // namespace
}  // namespace korvex

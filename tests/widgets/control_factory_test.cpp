// The control factory: which layout colours it writes into a widget's palette and which it
// leaves to the desktop, and a window's own widget dressed in place of a new one.
#include "widgets/control_factory.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <optional>

#include "tests/support/qt_fixture.h"
#include "widgets/colours.h"
#include "widgets/twips.h"

namespace korvex::widgets {
namespace {

using support::QtFixture;

class ControlFactoryTest : public QtFixture {
 protected:
  QWidget window_;
};

struct ColourCase {
  const char* name;
  ControlDescription control;
  QPalette::ColorRole role;
  // What is written into the role: the colour of another role looked up, or red, green and blue;
  // neither where the desktop's own colour is left in place.
  std::optional<QPalette::ColorRole> looked_up;
  std::optional<QColor> written;
  const char* property;
  const char* recorded;
};

TEST_F(ControlFactoryTest, WritesTheLayoutsColoursButLeavesTheDesktopsOwn) {
  const Colour dark_blue{{}, 0, 0, 192};
  const ColourCase cases[] = {
      {"a caption in the desktop's text colour greys out when disabled",
       {.kind = WidgetKind::Label, .color = kButtonTextColour, .enabled = false},
       QPalette::WindowText,
       std::nullopt,
       std::nullopt,
       kColorProperty,
       "buttontext"},
      {"a caption in red, green and blue",
       {.kind = WidgetKind::Label, .color = dark_blue},
       QPalette::WindowText,
       std::nullopt,
       QColor(0, 0, 192),
       kColorProperty,
       "0,0,192"},
      {"a caption in another system colour",
       {.kind = WidgetKind::Label, .color = Colour{"highlight"}},
       QPalette::WindowText,
       QPalette::Highlight,
       std::nullopt,
       kColorProperty,
       "highlight"},
      {"a button's text in red, green and blue",
       {.kind = WidgetKind::Button, .color = kRedColour},
       QPalette::ButtonText,
       std::nullopt,
       QColor(255, 0, 0),
       kColorProperty,
       "255,0,0"},
      {"a text box in the desktop's colour for boxes",
       {.kind = WidgetKind::TextBox, .back = Colour{"window"}, .enabled = false},
       QPalette::Base,
       std::nullopt,
       std::nullopt,
       kBackProperty,
       "window"},
      {"a text box on the button face",
       {.kind = WidgetKind::TextBox, .back = kButtonFaceColour},
       QPalette::Base,
       QPalette::Button,
       std::nullopt,
       kBackProperty,
       "buttonface"},
      {"a fill in a system colour shows the window behind",
       {.kind = WidgetKind::Fill, .back = kButtonFaceColour},
       QPalette::Window,
       std::nullopt,
       std::nullopt,
       kBackProperty,
       "buttonface"},
      {"a fill in white",
       {.kind = WidgetKind::Fill, .back = kWhiteColour},
       QPalette::Window,
       std::nullopt,
       QColor(255, 255, 255),
       kBackProperty,
       "255,255,255"},
  };
  for (const ColourCase& row : cases) {
    SCOPED_TRACE(row.name);
    QWidget* widget = BuildControl(row.control, window_);
    const QPalette& palette = widget->palette();
    const bool written = row.written || row.looked_up;
    EXPECT_EQ(palette.isBrushSet(QPalette::Active, row.role), written);
    if (row.written) {
      EXPECT_EQ(palette.color(row.role), *row.written);
    }
    if (row.looked_up) {
      EXPECT_EQ(palette.color(row.role), palette.color(*row.looked_up));
    }
    EXPECT_EQ(widget->property(row.property).toString(), QString::fromLatin1(row.recorded));
  }
}

TEST_F(ControlFactoryTest, DressesTheWindowsOwnWidgetAndSizesItByItsText) {
  auto* own = new QLineEdit(&window_);
  const ControlDescription box{.kind = WidgetKind::TextBox,
                               .name = "T_Own",
                               .left = 120,
                               .top = 480,
                               .height = 405,
                               .align = TextAlign::Right};
  QWidget* built = BuildControl(box, window_, own);
  EXPECT_EQ(built, own);
  EXPECT_EQ(window_.findChildren<QLineEdit*>().size(), 1);
  EXPECT_EQ(own->objectName(), QStringLiteral("T_Own"));
  EXPECT_EQ(own->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  // No width in the layout: the one its text needs, kept in twips.
  EXPECT_EQ(TwipsGeometry(*own), QRect(120, 480, own->sizeHint().width() * kTwipsPerPixel, 405));
}

}  // namespace
}  // namespace korvex::widgets

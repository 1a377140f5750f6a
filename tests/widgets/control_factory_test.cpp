// The control factory: the layout's colours in the palette roles each kind of widget draws with,
// the desktop's own greyed as the desktop greys them, and a window's own widget dressed in place
// of a new one.
#include "widgets/control_factory.h"

#include <gtest/gtest.h>

#include <QApplication>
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
  // What the role holds: the desktop's colour of another role, in every state of the widget, or
  // red, green and blue.
  std::optional<QPalette::ColorRole> desktop;
  std::optional<QColor> written;
  bool back;           // the answer is the background's rather than the text's
  const char* answer;  // what the driver reads back from the widget
};

TEST_F(ControlFactoryTest, PutsTheLayoutsColoursWhereTheWidgetDrawsThem) {
  const Colour dark_blue{{}, 0, 0, 192};
  const ColourCase cases[] = {
      {"a caption in the desktop's text colour greys out when disabled",
       {.kind = WidgetKind::Label, .color = kButtonTextColour, .enabled = false},
       QPalette::WindowText,
       QPalette::ButtonText,
       std::nullopt,
       false,
       "buttontext"},
      {"a caption in red, green and blue",
       {.kind = WidgetKind::Label, .color = dark_blue},
       QPalette::WindowText,
       std::nullopt,
       QColor(0, 0, 192),
       false,
       "0,0,192"},
      {"a caption in another system colour",
       {.kind = WidgetKind::Label, .color = Colour{"highlight"}},
       QPalette::WindowText,
       QPalette::Highlight,
       std::nullopt,
       false,
       "highlight"},
      {"a button's text in red, green and blue",
       {.kind = WidgetKind::Button, .color = kRedColour},
       QPalette::ButtonText,
       std::nullopt,
       QColor(255, 0, 0),
       false,
       "255,0,0"},
      {"a disabled text box in the desktop's colour for boxes",
       {.kind = WidgetKind::TextBox, .back = Colour{"window"}, .enabled = false},
       QPalette::Base,
       QPalette::Base,
       std::nullopt,
       true,
       "window"},
      {"a text box on the button face",
       {.kind = WidgetKind::TextBox, .back = kButtonFaceColour},
       QPalette::Base,
       QPalette::Button,
       std::nullopt,
       true,
       "buttonface"},
      {"a fill in a system colour",
       {.kind = WidgetKind::Fill, .back = kButtonFaceColour},
       QPalette::Window,
       QPalette::Button,
       std::nullopt,
       true,
       "buttonface"},
      {"a fill in white",
       {.kind = WidgetKind::Fill, .back = kWhiteColour},
       QPalette::Window,
       std::nullopt,
       QColor(255, 255, 255),
       true,
       "255,255,255"},
  };
  for (const ColourCase& row : cases) {
    SCOPED_TRACE(row.name);
    QWidget* widget = BuildControl(row.control, window_);
    const QPalette& palette = widget->palette();
    if (row.written) {
      EXPECT_EQ(palette.color(row.role), *row.written);
    }
    if (row.desktop) {
      const QPalette desktop = QApplication::palette(widget);
      for (const auto group : {QPalette::Active, QPalette::Disabled})
        EXPECT_EQ(palette.color(group, row.role), desktop.color(group, *row.desktop)) << group;
    }
    EXPECT_EQ(row.back ? ShownBackColour(*widget) : ShownTextColour(*widget),
              QString::fromLatin1(row.answer));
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

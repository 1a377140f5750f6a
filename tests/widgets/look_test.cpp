// What a control's colours and font read as: the colour it paints and the font it holds, by the
// names it was given only while it still holds what they stand for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <memory>

#include "tests/support/qt_fixture.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"

namespace korvex::widgets {
namespace {

using support::QtFixture;
using Widget = std::unique_ptr<QWidget>;

// Red given by its components alone.
constexpr Colour kRed{{}, 255, 0, 0};

// Changes one role of the widget's palette without going through the Apply functions, so the
// widget stops holding what a colour name stood for.
void SetPaletteColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(role, colour);
  widget.setPalette(palette);
}

// Whether `widget`, drawn as it is, paints a pixel of exactly `colour`.
bool Paints(QWidget& widget, const QColor& colour) {
  // grab renders the widget as it is drawn. The rgb comparison ignores alpha and needs an exact
  // match, so pixels blended with the background do not count.
  const QImage image = widget.grab().toImage();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).rgb() == colour.rgb()) return true;
  return false;
}

struct Kind {
  const char* name;
  std::function<Widget()> make;
};

// Each kind of control with a caption or a text in a large bold font, so that strokes are wide
// enough to hold pixels of the text colour itself, not only of its blend with the background.
std::vector<Kind> TextKinds() {
  const auto bold = [](QWidget* widget) {
    // The same font and size for every kind, so each has room to draw its text.
    ApplyFont(*widget, "Verdana", 28, true);
    widget->resize(220, 70);
    return Widget(widget);
  };
  const QString text = QStringLiteral("IHI");
  return {
      {"label", [=] { return bold(new QLabel(text)); }},
      {"text box", [=] { return bold(new QLineEdit(text)); }},
      {"lines box", [=] { return bold(new QPlainTextEdit(text)); }},
      {"list",
       [=] {
         // A combo box draws its current item, so the text is added as an item.
         auto* combo = new QComboBox;
         combo->addItem(text);
         return bold(combo);
       }},
      {"button", [=] { return bold(new QPushButton(text)); }},
      {"check box", [=] { return bold(new QCheckBox(text)); }},
  };
}

TEST_F(QtFixture, EachKindPaintsItsTextInTheColourItReadsAs) {
  for (const Kind& kind : TextKinds()) {
    SCOPED_TRACE(kind.name);
    Widget widget = kind.make();
    // Red must be absent before the change, so finding it afterwards shows that ApplyColour put it
    // there.
    ASSERT_FALSE(Paints(*widget, Qt::red));
    ApplyColour(*widget, kRed);
    EXPECT_EQ(ShownTextColour(*widget).toStdString(), "255,0,0");
    EXPECT_TRUE(Paints(*widget, Qt::red));
  }
}

TEST_F(QtFixture, TextBoxesPaintTheirBackgroundInTheColourItReadsAs) {
  for (const Kind& kind : {Kind{"text box", [] { return Widget(new QLineEdit); }},
                           Kind{"lines box", [] { return Widget(new QPlainTextEdit); }}}) {
    SCOPED_TRACE(kind.name);
    Widget widget = kind.make();
    widget->resize(100, 40);
    // The background is given by components, so it reads back as "10,200,30".
    ApplyBackColour(*widget, Colour{{}, 10, 200, 30});
    EXPECT_EQ(ShownBackColour(*widget).toStdString(), "10,200,30");
    EXPECT_TRUE(Paints(*widget, QColor(10, 200, 30)));
  }
}

struct ColourCase {
  const char* name;
  std::function<Widget()> make;
  std::function<void(QWidget&)> change;
  std::function<QString(const QWidget&)> read;
  const char* reads;
};

// A system colour reads by its name only while the widget's role still holds the desktop's colour
// for it. Once that colour changes, it reads as components.
TEST_F(QtFixture, ASystemColourReadsByItsNameOnlyWhileTheWidgetHoldsIt) {
  const auto label = [] { return Widget(new QLabel(QStringLiteral("1"))); };
  const auto box = [] { return Widget(new QLineEdit); };
  const ColourCase cases[] = {
      {"label in button text", label, [](QWidget& w) { ApplyColour(w, kButtonTextColour); },
       ShownTextColour, "buttontext"},
      {"button text lost from the palette", label,
       [](QWidget& w) {
         ApplyColour(w, kButtonTextColour);
         SetPaletteColour(w, QPalette::WindowText, QColor(0, 0, 192));
       },
       ShownTextColour, "0,0,192"},
      {"name given only to another role", label,
       [](QWidget& w) {
         // Setting both roles to red breaks the match with the desktop's button text, so the label
         // reads as components even though its two roles agree.
         ApplyColour(w, kButtonTextColour);
         SetPaletteColour(w, QPalette::WindowText, Qt::red);
         SetPaletteColour(w, QPalette::ButtonText, Qt::red);
       },
       ShownTextColour, "255,0,0"},
      {"black given after window text", label,
       [](QWidget& w) {
         // A later ApplyColour replaces the earlier name.
         ApplyColour(w, kWindowTextColour);
         ApplyColour(w, kBlackColour);
       },
       ShownTextColour, "0,0,0"},
      {"disabled label in window text", label,
       [](QWidget& w) {
         ApplyColour(w, kWindowTextColour);
         // Disabling keeps the name, because the role still holds the desktop's own colour.
         w.setEnabled(false);
       },
       ShownTextColour, "windowtext"},
      {"text box on the window colour", box, [](QWidget& w) { ApplyBackColour(w, {"window"}); },
       ShownBackColour, "window"},
      {"window colour lost from the palette", box,
       [](QWidget& w) {
         ApplyBackColour(w, {"window"});
         SetPaletteColour(w, QPalette::Base, Qt::yellow);
       },
       ShownBackColour, "255,255,0"},
      {"background given to the text instead", box,
       [](QWidget& w) {
         // Only the text colour changes, so the box's background reads as white.
         ApplyColour(w, Colour{{}, 1, 2, 3});
       },
       ShownBackColour, "255,255,255"},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.name);
    Widget widget = c.make();
    c.change(*widget);
    EXPECT_EQ(c.read(*widget).toStdString(), c.reads);
  }
}

struct BehindCase {
  const char* name;
  Colour window_back;
  bool fill_shown;
  bool fill_on_top;
  Colour label_back;
  const char* reads;
};

TEST_F(QtFixture, ALabelShowsTheBackgroundOfWhatLiesBehindIt) {
  // In each case the label's background reads as whatever is shown behind it.
  constexpr Colour kDark{{}, 10, 20, 30};
  const BehindCase cases[] = {
      {"on a white fill", kDark, true, false, kDark, "255,255,255"},
      {"on a hidden fill", kDark, false, false, kWhiteColour, "10,20,30"},
      {"under the fill", kDark, true, true, kWhiteColour, "10,20,30"},
      {"named for the button face behind it", kButtonFaceColour, false, false, kButtonFaceColour,
       "buttonface"},
      {"named button face on another colour", kDark, false, false, kButtonFaceColour, "10,20,30"},
  };
  for (const BehindCase& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    ApplyBackColour(window, c.window_back);
    QFrame fill(&window);
    // The fill paints its own palette colour, so it can lie behind the label.
    fill.setAutoFillBackground(true);
    ApplyBackColour(fill, kWhiteColour);
    fill.setGeometry(0, 0, 100, 100);
    // A hidden fill drops out, leaving the window behind the label.
    fill.setVisible(c.fill_shown);
    QLabel label(QStringLiteral("1"), &window);
    label.setGeometry(10, 10, 30, 20);
    // Raised above the label, the fill no longer lies behind it.
    if (c.fill_on_top) fill.raise();
    // The label's own background colour is not what reads: the button-face name reads only over a
    // window of that colour.
    ApplyBackColour(label, c.label_back);
    EXPECT_EQ(ShownBackColour(label).toStdString(), c.reads);
  }
}

TEST_F(QtFixture, ADisabledControlIsGreyedInASystemColourButNotInItsOwn) {
  QLabel system(QStringLiteral("1"));
  ApplyColour(system, kWindowTextColour);
  QLabel own(QStringLiteral("1"));
  ApplyColour(own, kRed);
  for (QLabel* label : {&system, &own}) label->setEnabled(false);
  // A system colour takes the desktop's disabled colour for the role, while the label's own red
  // stays red.
  EXPECT_EQ(system.palette().color(QPalette::WindowText),
            QApplication::palette(&system).color(QPalette::Disabled, QPalette::WindowText));
  EXPECT_EQ(own.palette().color(QPalette::WindowText), QColor(Qt::red));
}

struct FontCase {
  const char* name;
  std::function<void(QLabel&)> change;
  const char* reads;
};

TEST_F(QtFixture, AFontReadsAsDesignedOnlyWhileTheWidgetHoldsIt) {
  const auto narrowed = [](QLabel& label) {
    ApplyFont(label, "Verdana", 12, false);
    label.setText(QStringLiteral("一个很长很长的标题文字"));
    // The label gets nine tenths of the width its text needs, for example 180 pixels where 200 are
    // needed, so FitCaption must shrink the font.
    label.resize(label.sizeHint().width() * 9 / 10, 30);
    FitCaption(label);
    // Checks that the narrowing actually happened, so the case below tests reading it as designed.
    ASSERT_LT(label.font().pointSizeF(), 12);
  };
  const FontCase cases[] = {
      {"designed family, size and weight", [](QLabel& l) { ApplyFont(l, "Verdana", 21.75, true); },
       "Verdana 21.75 bold"},
      {"Han family name", [](QLabel& l) { ApplyFont(l, "微软雅黑", 9, false); }, "微软雅黑 9"},
      {"family the program does not map", [](QLabel& l) { ApplyFont(l, "Courier", 10, false); },
       "Courier 10"},
      {"another font set since",
       [](QLabel& l) {
         ApplyFont(l, "Verdana", 12, true);
         l.setFont(QFont(QStringLiteral("Courier"), 14));
       },
       "Courier 14"},
      {"weight changed since",
       [](QLabel& l) {
         ApplyFont(l, "Tahoma", 12, true);
         QFont font = l.font();
         font.setBold(false);
         l.setFont(font);
       },
       "Tahoma 12"},
      {"caption narrowed to fit", narrowed, "Verdana 12"},
      {"size set after the narrowing",
       [&](QLabel& l) {
         // A size set after FitCaption reads as set, not as designed.
         narrowed(l);
         QFont font = l.font();
         font.setPointSizeF(20);
         l.setFont(font);
       },
       "Verdana 20"},
      {"designed again after the narrowing",
       [&](QLabel& l) {
         narrowed(l);
         // ApplyFont after the narrowing makes the new design the one that reads.
         ApplyFont(l, "Verdana", 9, false);
       },
       "Verdana 9"},
  };
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh label for each case, so no font carries over from the case before.
    QLabel label;
    c.change(label);
    EXPECT_EQ(ShownFont(label).toStdString(), c.reads);
  }
}

}  // namespace
}  // namespace korvex::widgets

// The expression window on real widgets: the pad typing at the kept caret, Enter and Esc, the
// evaluation's message and copy, the fixed frame, the hover colours and the ways out.
#include "expression/expression_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest/QTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/qt_fixture.h"
#include "tests/support/recording_services.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::expression {
namespace {

using support::QtFixture;

// Screen size handed to every Load, in the same twips the geometry checks below use.
constexpr QSize kScreen(19200, 10800);

// SetUp opens every test's window in start mode 1. The recording services keep each message shown
// and each clipboard put, so the tests can read them back.
class ExpressionWindowTest : public QtFixture {
 protected:
  // Replaces any window already open, so a test can call it again for a fresh window; the old one
  // is destroyed once the unique_ptr takes the new one. The wait lets key clicks sent through
  // focusWidget land in this window.
  void Open(std::int16_t start_mode = 1) {
    // Each exit the window reports is appended, so tests compare the whole sequence, an empty one
    // included.
    window_ = std::make_unique<ExpressionWindow>(
        start_mode, box_, clipboard_, [this](ExpressionExit exit) { exits_.push_back(exit); });
    window_->Load(kScreen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  void SetUp() override { Open(); }

  template <typename T = QWidget>
  T* Child(const char* name) {
    // Searches all descendants by object name; a missing name fails the current test and names the
    // control.
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // T_BDS is the expression box and L_BDS the label showing the last result.
  QLineEdit& Box() { return *Child<QLineEdit>("T_BDS"); }
  std::string Result() { return Child<QLabel>("L_BDS")->text().toStdString(); }

  void Click(const char* name) {
    QWidget* control = Child(name);
    // A real press and release at the centre, so focus moves to the button as it would under the
    // mouse.
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, control->rect().center());
  }

  // A key pressed and released where the focus is, as a user types it.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Sent to whichever widget holds the focus, so Esc and the function keys can be checked from
    // the box and from the buttons alike.
    QTest::keyClick(window_->focusWidget(), key, modifiers);
  }

  void Hover(QWidget& widget, QPoint at) {
    // A move with no button pressed, its global point derived from the local one so the two agree,
    // delivered straight to the widget without a real pointer.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget.mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
  }

  std::string ColourOf(const char* name) {
    // The colour as text: either a palette role name such as buttontext or an r,g,b triple.
    return widgets::ShownTextColour(*Child(name)).toStdString();
  }

  // Declared before window_ so they outlive it: members are destroyed in reverse order, and the
  // window is given references to them.
  recording::RecordingMessageBox box_;
  recording::RecordingClipboard clipboard_;
  std::vector<ExpressionExit> exits_;
  std::unique_ptr<ExpressionWindow> window_;
};

TEST_F(ExpressionWindowTest, OnePlusTwoCalculatedShowsThree) {
  // Cmd_Jia types the plus sign and Cmd_BDS evaluates; start mode 1 leaves auto copy off, so
  // nothing reaches the clipboard.
  for (const char* name : {"Cmd_1", "Cmd_Jia", "Cmd_2", "Cmd_BDS"}) Click(name);
  EXPECT_EQ(Box().text().toStdString(), "1+2");
  EXPECT_EQ(Result(), "3");
  EXPECT_TRUE(box_.shown.empty());
  EXPECT_TRUE(clipboard_.puts.empty());
}

TEST_F(ExpressionWindowTest, EveryPadKeyTypesItsAsciiText) {
  // Each key inserts at the caret. The function keys add their name with both parentheses and
  // leave the caret after the closing one, so the next key lands at the end.
  for (const char* name :
       {"Cmd_1",  "Cmd_2",  "Cmd_3",   "Cmd_4",   "Cmd_5",   "Cmd_6",    "Cmd_7",    "Cmd_8",
        "Cmd_9",  "Cmd_0",  "Cmd_dot", "Cmd_fu",  "Cmd_Jia", "Cmd_Jian", "Cmd_Chen", "Cmd_Chu",
        "Cmd_mi", "Cmd_lk", "Cmd_rk",  "Cmd_sin", "Cmd_cos", "Cmd_tan",  "Cmd_log"})
    Click(name);
  EXPECT_EQ(Box().text().toStdString(), "1234567890.-+-*/^()sin()cos()tan()log()");
}

TEST_F(ExpressionWindowTest, CosInAnEmptyBoxLeavesTheCaretBehindTheParenthesis) {
  Click("Cmd_cos");
  EXPECT_EQ(Box().text().toStdString(), "cos()");
  // 5 is the length of cos(), so the caret sits after the closing parenthesis; the focus stays on
  // the button, yet the box keeps its caret.
  EXPECT_EQ(Box().cursorPosition(), 5);
  EXPECT_FALSE(Box().hasSelectedText());
  EXPECT_EQ(window_->focusWidget(), Child("Cmd_cos"));
}

TEST_F(ExpressionWindowTest, ThePadReplacesTheSelectionTheBoxKeptWhileUnfocused) {
  struct Case {
    const char* name;
    int start;
    int length;  // negative: selected from right to left, caret at the start
  };
  // Both cases select the 2 in 1+2*3: start 2 with length 1 goes forward, while start 3 with
  // length -1 goes back and leaves the caret at 2. The 7 replaces that selection although the
  // click took the focus off the box. The 8 then goes in at caret 3, giving 1+78*3 with the caret
  // at 4.
  for (const Case& c :
       {Case{"selected left to right", 2, 1}, Case{"selected right to left", 3, -1}}) {
    SCOPED_TRACE(c.name);
    Box().setText(QStringLiteral("1+2*3"));
    Box().setFocus(Qt::MouseFocusReason);
    Box().setSelection(c.start, c.length);
    Click("Cmd_7");
    EXPECT_EQ(Box().text().toStdString(), "1+7*3");
    Click("Cmd_8");
    EXPECT_EQ(Box().text().toStdString(), "1+78*3");
    EXPECT_EQ(Box().cursorPosition(), 4);
    EXPECT_EQ(window_->focusWidget(), Child("Cmd_8"));
  }
}

TEST_F(ExpressionWindowTest, EnterEvaluatesOnlyMoreThanTwoCharactersAndStillReachesTheBox) {
  struct Case {
    const char* name;
    const char* typed;
    Qt::Key key;
    const char* result;
  };
  // Evaluation needs more than two characters, counted as characters and not bytes: the two
  // full-width digits take six bytes in UTF-8 and still do not evaluate. An empty expected result
  // means no evaluation took place.
  const Case cases[] = {
      {"two characters", "12", Qt::Key_Return, ""},
      {"two full-width characters of six bytes", "１２", Qt::Key_Return, ""},
      {"three characters", "1+2", Qt::Key_Return, "3"},
      {"keypad Enter", "2^10", Qt::Key_Enter, "1024"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh window for each case, so no result can be left over from an earlier case.
    Open();
    Box().setText(QString::fromUtf8(c.typed));
    Box().setFocus();
    // One returnPressed shows that the key still reaches the box after the window has handled it,
    // and the unchanged text shows Enter added nothing.
    QSignalSpy reached(&Box(), &QLineEdit::returnPressed);
    Key(c.key);
    EXPECT_EQ(Result(), c.result);
    EXPECT_TRUE(box_.shown.empty());
    EXPECT_EQ(reached.count(), 1);
    EXPECT_EQ(Box().text().toStdString(), c.typed);
  }
}

TEST_F(ExpressionWindowTest, EscEmptiesTheBoxAndKeepsTheResultWhereverTheFocusIs) {
  // The same window serves every pass. Esc has emptied the box, so each pass sets the text and
  // evaluates to 20 again before the extra +1 makes the box differ from the result.
  for (const char* focus : {"T_BDS", "Cmd_5", "C_AutoCopy"}) {
    SCOPED_TRACE(focus);
    Box().setText(QStringLiteral("4*5"));
    Click("Cmd_BDS");
    Box().insert(QStringLiteral("+1"));
    Child(focus)->setFocus();
    Key(Qt::Key_Escape);
    EXPECT_EQ(Box().text().toStdString(), "");
    EXPECT_EQ(Result(), "20");
  }
}

TEST_F(ExpressionWindowTest, ABadExpressionShowsTheMessageAndKeepsThePreviousResult) {
  Box().setText(QStringLiteral("1+2"));
  Click("Cmd_BDS");
  // 1/0 fails: one critical message appears, the 3 from before stays shown and the bad text stays
  // in the box.
  Box().setText(QStringLiteral("1/0"));
  Click("Cmd_BDS");
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(box_.shown[0].title, "表达式错误");
  EXPECT_EQ(box_.shown[0].text, "表达式有错误，请检查运算符或函数是否正确。");
  EXPECT_EQ(Result(), "3");
  EXPECT_EQ(Box().text().toStdString(), "1/0");
}

TEST_F(ExpressionWindowTest, StartModeSevenTicksAutoCopyAtEveryLoad) {
  struct Case {
    const char* name;
    std::int16_t start_mode;
    std::vector<std::string> copied;
  };
  // Mode 7 copies 1024 from 2^10 and then 1024 again when 2++ fails; mode 1 copies nothing.
  const Case cases[] = {
      {"started with /f2 /ac", 7, {"1024", "1024"}},
      {"started with /f2 alone", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The clipboard recorder is a fixture member shared by both cases, so it is cleared first.
    clipboard_.puts.clear();
    Open(c.start_mode);
    // A return to the window loads it again.
    window_->Load(kScreen);
    // The tick must survive the second Load, which builds the controls afresh.
    EXPECT_EQ(Child<QCheckBox>("C_AutoCopy")->isChecked(), c.start_mode == 7);
    Box().setText(QStringLiteral("2^10"));
    Click("Cmd_BDS");
    // A failed evaluation copies the result still shown once more.
    Box().setText(QStringLiteral("2++"));
    Click("Cmd_BDS");
    EXPECT_EQ(clipboard_.puts, c.copied);
  }
}

TEST_F(ExpressionWindowTest, EachLoadBuildsTheControlsAfresh) {
  Box().setText(QStringLiteral("6*7"));
  Click("Cmd_BDS");
  Child<QCheckBox>("C_AutoCopy")->setChecked(true);
  window_->Load(kScreen);
  // A single T_BDS shows the old controls are replaced rather than added to; the box, the result,
  // the tick and the stored result all start empty again.
  EXPECT_EQ(window_->findChildren<QLineEdit*>(QStringLiteral("T_BDS")).size(), 1);
  EXPECT_EQ(Box().text().toStdString(), "");
  EXPECT_EQ(Result(), "");
  EXPECT_FALSE(Child<QCheckBox>("C_AutoCopy")->isChecked());
  EXPECT_EQ(window_->State().result, "");
  // The pad must type into the new box and not into the one the first Load made.
  Click("Cmd_9");
  EXPECT_EQ(Box().text().toStdString(), "9");
}

TEST_F(ExpressionWindowTest, ADraggedBorderSnapsBackToTheOuterSize) {
  // The 6855 by 5385 twips window is centred on the screen: (19200 - 6855) / 2 = 6172 and (10800 -
  // 5385) / 2 = 2707, with the halves dropped.
  EXPECT_EQ(widgets::TwipsGeometry(*window_), QRect(6172, 2707, 6855, 5385));
  window_->resize(window_->size() + QSize(120, 80));
  // The snap back happens in event handling, so events are processed before the size is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(widgets::TwipsGeometry(*window_).size(), QSize(6855, 5385));
  // 457 by 359 pixels is 6855 / 15 by 5385 / 15.
  EXPECT_EQ(window_->frameGeometry().size(), QSize(457, 359));
}

TEST_F(ExpressionWindowTest, MinimizingAndRestoringKeepTheOuterSize) {
  window_->showMinimized();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window_->isMinimized());
  window_->showNormal();
  QCoreApplication::processEvents();
  EXPECT_EQ(widgets::TwipsGeometry(*window_).size(), QSize(6855, 5385));
}

TEST_F(ExpressionWindowTest, FunctionKeysLeaveOnReleaseWithAnyShiftStateAndF2DoesNothing) {
  struct Case {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::optional<ExpressionExit> exit;
  };
  const Case cases[] = {
      {"F1", Qt::Key_F1, Qt::NoModifier, ExpressionExit::Standard},
      {"Shift+F1", Qt::Key_F1, Qt::ShiftModifier, ExpressionExit::Standard},
      {"F7", Qt::Key_F7, Qt::NoModifier, ExpressionExit::Mortgage},
      {"Ctrl+Alt+F7", Qt::Key_F7, Qt::ControlModifier | Qt::AltModifier, ExpressionExit::Mortgage},
      {"F2", Qt::Key_F2, Qt::NoModifier, std::nullopt},
  };
  for (const Case& c : cases) {
    // Each key is tried with the focus in the box and on a pad button. The recorder is cleared so
    // each pass sees only its own exit, and F2 expects an empty list.
    for (const char* focus : {"T_BDS", "Cmd_3"}) {
      SCOPED_TRACE(std::string(c.name) + " with the focus on " + focus);
      exits_.clear();
      Child(focus)->setFocus();
      Key(c.key, c.modifiers);
      const std::vector<ExpressionExit> expected =
          c.exit ? std::vector{*c.exit} : std::vector<ExpressionExit>{};
      EXPECT_EQ(exits_, expected);
    }
  }
}

TEST_F(ExpressionWindowTest, TheLinksLeaveForTheirCalculators) {
  Click("L_Normal");
  Click("L_House");
  EXPECT_EQ(exits_, (std::vector{ExpressionExit::Standard, ExpressionExit::Mortgage}));
}

TEST_F(ExpressionWindowTest, TheCloseBoxLeavesAndTheProgramMayDeleteTheWindowLater) {
  QPointer<ExpressionWindow> window;
  // Not owned by window_, so the exit callback can schedule its deletion. The QPointer is set
  // before close(), the only call here that fires the callback.
  window = new ExpressionWindow(1, box_, clipboard_, [&](ExpressionExit exit) {
    exits_.push_back(exit);
    window->deleteLater();
  });
  window->Load(kScreen);
  // close() reports the Closed exit at once, but deleteLater only posts the deletion. The window
  // lives until DeferredDelete events are delivered, after which the QPointer reads null.
  EXPECT_TRUE(window->close());
  EXPECT_EQ(exits_, std::vector{ExpressionExit::Closed});
  ASSERT_FALSE(window.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

TEST_F(ExpressionWindowTest, ALinkTurnsRedUnderTheMouseUntilTheMouseCrossesTheBackground) {
  EXPECT_EQ(ColourOf("L_Normal"), "buttontext");
  // Point (3, 3) lies inside the link. The red shows both in the reported colour and in the
  // WindowText palette role.
  Hover(*Child("L_Normal"), QPoint(3, 3));
  EXPECT_EQ(ColourOf("L_Normal"), "255,0,0");
  EXPECT_EQ(Child("L_Normal")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  // Straight onto a button and the other link: the first stays red.
  Hover(*Child("Cmd_1"), QPoint(3, 3));
  Hover(*Child("L_House"), QPoint(3, 3));
  EXPECT_EQ(ColourOf("L_Normal"), "255,0,0");
  EXPECT_EQ(ColourOf("L_House"), "255,0,0");
  // Only the window's own background, here at point (1, 1), brings both links back to the
  // palette's button text colour.
  Hover(*window_, QPoint(1, 1));
  EXPECT_EQ(ColourOf("L_Normal"), "buttontext");
  EXPECT_EQ(ColourOf("L_House"), "buttontext");
  EXPECT_EQ(Child("L_House")->palette().color(QPalette::WindowText),
            window_->palette().color(QPalette::ButtonText));
}

TEST_F(ExpressionWindowTest, TheWindowAndItsControlsAreWhatTheProgramReads) {
  // A minimize button but no maximize button. Mouse tracking is on, so moves with no button
  // pressed reach the window.
  EXPECT_EQ(window_->objectName().toStdString(), "BDS");
  EXPECT_EQ(window_->windowTitle().toStdString(), "Korvex 表达式计算器");
  EXPECT_FALSE(window_->windowIcon().isNull());
  EXPECT_TRUE(window_->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window_->hasMouseTracking());
  EXPECT_EQ(ColourOf("L_BDS"), "0,0,192");
  EXPECT_EQ(Child("L_BDS")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
  EXPECT_EQ(widgets::ShownFont(*Child("L_BDS")).toStdString(), "Tahoma 18 bold");
  EXPECT_EQ(Child("Cmd_CleanAll")->toolTip().toStdString(), "全部清除 （Esc）");
  EXPECT_EQ(widgets::TwipsGeometry(*Child("Cmd_log")), QRect(5640, 3720, 855, 615));
  EXPECT_EQ(Child("L_Normal")->cursor().shape(), Qt::BitmapCursor);
  // The focus starts in the expression box, so typing works at once.
  EXPECT_EQ(window_->focusWidget(), &Box());
}

}  // namespace
}  // namespace korvex::expression

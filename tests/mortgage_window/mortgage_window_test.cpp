// The mortgage window on its real widgets: the tips as the user moves about, the float field,
// both calculations typed in, the carry-over, messages and the focus after them, the fixed size,
// and the ways out.
#include "mortgage/mortgage_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QtTest/QTest>
#include <memory>
#include <string>
#include <vector>

#include "mortgage/house_controls.h"
#include "mortgage/mortgage_layout.h"
#include "tests/support/qt_fixture.h"
#include "tests/support/recording_services.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mortgage {
namespace {

using support::QtFixture;

// Also notes the control that had the focus while each box was up.
class FocusNotingBox : public recording::RecordingMessageBox {
 public:
  // Reads the focus before passing on to the recording base, so each entry shows where the focus
  // sat while the box was up.
  void Show(MessageIcon icon, const std::string& title, const std::string& text) override {
    focus_before.push_back(QApplication::focusWidget());
    RecordingMessageBox::Show(icon, title, text);
  }
  // One entry per Show call, in order; an entry is null when no widget had the focus.
  std::vector<QWidget*> focus_before;
};

// Each test gets a fresh window on a scripted clock set to September 2012, with the recording box
// and a callback that collects every exit the window reports.
class MortgageWindowTest : public QtFixture {
 protected:
  MortgageWindowTest() {
    clock_.Set({2012, 9});
    window_ = std::make_unique<MortgageWindow>(
        box_, clock_, [this](MortgageExit exit) { exits_.push_back(exit); });
    // The screen size is in twips, and the window is centred on it: (19200 − 10395) ÷ 2 = 4402.5
    // and (10800 − 5925) ÷ 2 = 2437.5 give the left and top, 4402 and 2437.
    window_->Load(QSize(19200, 10800));
    // Waits for activation, so that focus changes and key clicks reach the window's widgets.
    EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }

  template <typename T = QWidget>
  T* Child(const char* name) {
    // Searches by object name at any depth below the window; a missing name fails the test and
    // returns null.
    T* child = window_->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  // Reads the exact-text property rather than the box's shown text, because the property keeps the
  // CR LF breaks that the expected tips contain.
  std::string Tips() {
    return Child<QPlainTextEdit>("T_TXT")
        ->property(widgets::kExactTextProperty)
        .toString()
        .toStdString();
  }
  // The expected tip comes from TipsText over FillTips, so no tip text is copied into the tests.
  std::string Expected(TipEvent event) { return TipsText(FillTips(), event); }

  // Focuses and clears the box, then sends real key clicks, so the window sees user edits rather
  // than a setText call.
  void Type(const char* name, const char* text) {
    auto* box = Child<QLineEdit>(name);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, QString::fromUtf8(text));
  }
  // As the user picks an item: the list shows it and reports the choice.
  void Choose(const char* name, const char* item) {
    auto* combo = Child<QComboBox>(name);
    const int index = combo->findText(QString::fromUtf8(item));
    ASSERT_GE(index, 0) << name << " has no item " << item;
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which QComboBox emits only for a user's choice, so
    // it is emitted here by hand.
    emit combo->activated(index);
  }
  void Click(const char* name) { QTest::mouseClick(Child(name), Qt::LeftButton); }
  void ChooseTab(int index) {
    auto* tabs = Child<QTabBar>("Tab_DK");
    // Clicks the centre of the tab's own rectangle, so the tab bar switches as it does on a real
    // click.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }
  std::string Caption(const char* name) { return Child<QLabel>(name)->text().toStdString(); }
  std::string Focused() {
    QWidget* focus = QApplication::focusWidget();
    // An empty name when no widget has the focus.
    return focus ? focus->objectName().toStdString() : std::string();
  }
  void Hover(QWidget* widget, QPoint at) {
    // A move with no button held, at a point in the widget's own coordinates, as a pointer passing
    // over it.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
  }
  void FillFund(const char* year, const char* month, const char* sex, const char* pay,
                const char* ratio, const char* top) {
    Type("T_AgeYear", year);
    Choose("Combo_AgeMonth", month);
    Choose("Combo_Sex", sex);
    Type("T_Pay", pay);
    Type("T_Percent", ratio);
    Type("T_Top", top);
  }

  FocusNotingBox box_;
  recording::ScriptClock clock_;
  std::vector<MortgageExit> exits_;
  // Declared last, so it is destroyed first, before the box, clock and exits list that were passed
  // to it.
  std::unique_ptr<MortgageWindow> window_;
};

// Checks each named layout row's twips position, its size where the row gives a positive one, and
// its parent, where an empty parent means the window itself. The start state is checked after.
TEST_F(MortgageWindowTest, OpensAsLaidOut) {
  EXPECT_EQ(window_->objectName(), QStringLiteral("House"));
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Korvex 按揭贷款计算器"));
  EXPECT_FALSE(window_->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_EQ(widgets::TwipsGeometry(*window_), QRect(4402, 2437, 10395, 5925));
  for (const HouseControl& layout : HouseLayout()) {
    // Rows without a name are not looked up.
    if (layout.name.empty()) continue;
    const std::string name(layout.name);
    SCOPED_TRACE(name);
    QWidget* widget = Child(name.c_str());
    ASSERT_NE(widget, nullptr);
    const QRect twips = widgets::TwipsGeometry(*widget);
    EXPECT_EQ(twips.topLeft(), QPoint(layout.left, layout.top));
    if (layout.width > 0) {
      EXPECT_EQ(twips.width(), layout.width);
    }
    if (layout.height > 0) {
      EXPECT_EQ(twips.height(), layout.height);
    }
    const std::string parent = widget->parentWidget()->objectName().toStdString();
    EXPECT_EQ(parent, layout.parent.empty() ? "House" : std::string(layout.parent));
  }
  EXPECT_EQ(Child<QTabBar>("Tab_DK")->currentIndex(), 0);
  EXPECT_EQ(Child<QTabBar>("Tab_DK")->tabText(1), QStringLiteral("公积金可贷额度计算"));
  EXPECT_TRUE(Child("Frame_YGLX")->isVisible());
  EXPECT_FALSE(Child("Frame_GJJ")->isVisible());
  EXPECT_FALSE(Child("T_Fudong")->isEnabled());
  EXPECT_FALSE(Child("Cmd_JiSuan")->isEnabled());
  EXPECT_EQ(Child<QComboBox>("Combo_Youhui")->itemText(0), QString());
  // 26 items, as many as the whole years from 5 to 30.
  EXPECT_EQ(Child<QComboBox>("Combo_Years")->count(), 26);
  for (const char* name : {"Combo_Years", "Combo_Youhui", "Combo_AgeMonth", "Combo_Sex"})
    EXPECT_EQ(Child<QComboBox>(name)->currentText(), QString()) << name;
  EXPECT_EQ(widgets::ShownFont(*Child("L_YG1")), QStringLiteral("Tahoma 21.75 bold"));
  EXPECT_EQ(widgets::ShownFont(*Child("L_Normal")), QStringLiteral("微软雅黑 9"));
  EXPECT_EQ(widgets::ShownTextColour(*Child("T_TXT")), QStringLiteral("infotext"));
  EXPECT_EQ(Tips(), Expected(TipEvent::WindowOpens));
}

// The tips follow focus and clicks on the window or frame backgrounds, and each tab change
// replaces them.
TEST_F(MortgageWindowTest, TipsFollowWhereTheUserClicksAndFocuses) {
  auto* tips_box = Child<QPlainTextEdit>("T_TXT");
  Child("T_lilv")->setFocus();
  EXPECT_EQ(Tips(), Expected(TipEvent::RateFocused));
  Click("Frame_YGLX");
  EXPECT_EQ(Tips(), Expected(TipEvent::WindowOpens));
  // Point (1, 1) of the window lies on its background, outside every child.
  QTest::mouseClick(window_.get(), Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(Tips(), Expected(TipEvent::WindowBackground));
  // A field without a tip of its own leaves the text as it was.
  Child("T_Cash")->setFocus();
  EXPECT_EQ(Tips(), Expected(TipEvent::WindowBackground));
  Child("Combo_Youhui")->setFocus();
  EXPECT_EQ(Tips(), Expected(TipEvent::FloatFocused));
  // A click on a caption inside a frame is no click on the frame.
  QTest::mouseClick(Child("L_YG1"), Qt::LeftButton);
  EXPECT_EQ(Tips(), Expected(TipEvent::FloatFocused));
  ChooseTab(1);
  EXPECT_EQ(Tips(), Expected(TipEvent::SecondTabChosen));
  Child("T_AgeYear")->setFocus();
  EXPECT_EQ(Tips(), Expected(TipEvent::BirthYearFocused));
  Click("Frame_GJJ");
  EXPECT_EQ(Tips(), Expected(TipEvent::FrameBackground));
  // The box shows the lines; the text keeps its CR LF breaks.
  QString shown = QString::fromStdString(Tips());
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  EXPECT_EQ(tips_box->toPlainText(), shown);
  ChooseTab(0);
  EXPECT_EQ(Tips(), Expected(TipEvent::FirstTabChosen));
}

TEST_F(MortgageWindowTest, TabsShowTheirOwnFrame) {
  ChooseTab(1);
  EXPECT_FALSE(Child("Frame_YGLX")->isVisible());
  EXPECT_TRUE(Child("Frame_GJJ")->isVisible());
  ChooseTab(0);
  EXPECT_TRUE(Child("Frame_YGLX")->isVisible());
  EXPECT_FALSE(Child("Frame_GJJ")->isVisible());
}

// Choosing a direction enables the float box and moves the focus into it. Changing the direction
// keeps the typed size. The empty item empties and disables the box and moves the focus on to
// T_Cash.
TEST_F(MortgageWindowTest, AFloatDirectionOpensTheFloatFieldAndTheEmptyItemClosesIt) {
  Choose("Combo_Youhui", "上浮");
  EXPECT_TRUE(Child("T_Fudong")->isEnabled());
  EXPECT_EQ(Focused(), "T_Fudong");
  QTest::keyClicks(Child("T_Fudong"), QStringLiteral("10"));
  Choose("Combo_Youhui", "下浮");
  EXPECT_EQ(Child<QLineEdit>("T_Fudong")->text(), QStringLiteral("10"));
  Choose("Combo_Youhui", "");
  EXPECT_EQ(Child<QLineEdit>("T_Fudong")->text(), QString());
  EXPECT_FALSE(Child("T_Fudong")->isEnabled());
  EXPECT_EQ(Focused(), "T_Cash");
}

// These are the unit test figures typed through the widgets. All rows share one window, so each
// row overwrites the last one's entries; choosing the empty direction also clears the float size
// left by the row before.
TEST_F(MortgageWindowTest, RepaymentsTypedIntoTheWindow) {
  struct Case {
    const char* name;
    const char *years, *rate, *direction, *float_size, *amount;
    const char *yg1, *lx1, *yg2, *lx2;
  };
  const Case cases[] = {
      {"20 years at 6", "20", "6", "", "", "10", "716.43", "71943.45", "916.67", "60202.2"},
      {"floated up 10", "20", "6", "上浮", "10", "10", "751.47", "80353.3", "966.67", "66222.42"},
      {"10 years at 5.4", "10", "5.4", "", "", "30", "3240.94", "88913.19", "3850", "81675"},
      {"principal halfway", "8", "5", "", "", "3", "379.8", "6460.57", "437.5", "6072"},
      {"floated down 15", "20", "4.9", "下浮", "15", "100", "6147.1", "475303.89", "7637.5",
       "418202.24"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Choose("Combo_Years", c.years);
    Type("T_lilv", c.rate);
    Choose("Combo_Youhui", c.direction);
    // The float box is typed into only when a direction has enabled it.
    if (*c.direction) Type("T_Fudong", c.float_size);
    Type("T_Cash", c.amount);
    Click("Cmd_OK");
    // Valid inputs must bring up no message box.
    EXPECT_TRUE(box_.shown.empty());
    EXPECT_EQ(Caption("L_YG1"), c.yg1);
    EXPECT_EQ(Caption("L_LX1"), c.lx1);
    EXPECT_EQ(Caption("L_YG2"), c.yg2);
    EXPECT_EQ(Caption("L_LX2"), c.lx2);
  }
}

// A figure wider than its label would lose its first digits at the left edge; the label narrows
// its font instead, and a short figure after a long one is shown at full size again.
TEST_F(MortgageWindowTest, ResultsShowWholeUpToTheLargestInputs) {
  // Returns the point size used, so the caller can check that a short figure gets the full size
  // back.
  const auto expect_whole = [this](const char* name) {
    auto* label = Child<QLabel>(name);
    SCOPED_TRACE(name);
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_LE(QFontMetricsF(label->font()).horizontalAdvance(label->text()),
              label->contentsRect().width())
        << label->text().toStdString() << " at " << label->font().pointSizeF() << " pt";
    return label->font().pointSizeF();
  };
  // A 299-digit amount gives figures written in exponent form.
  const std::string largest_amount = "987654321" + std::string(290, '7');
  const struct {
    const char *name, *years, *rate;
    std::string amount;
  } loans[] = {
      {"2000 万 over 22 years", "22", "4.9", "2000"},
      {"the largest amount", "30", "7.77", largest_amount},
      {"the largest amount at the highest rate", "5", "99999.99", largest_amount},
  };
  for (const auto& loan : loans) {
    SCOPED_TRACE(loan.name);
    Choose("Combo_Years", loan.years);
    Type("T_lilv", loan.rate);
    Type("T_Cash", loan.amount.c_str());
    Click("Cmd_OK");
    EXPECT_TRUE(box_.shown.empty());
    for (const char* name : {"L_YG1", "L_LX1", "L_YG2", "L_LX2"}) expect_whole(name);
  }
  // After the long figures, a one-unit loan must bring L_LX1 back to 21.75 pt, the size L_YG1
  // opens with.
  Type("T_Cash", "1");
  Click("Cmd_OK");
  EXPECT_EQ(expect_whole("L_LX1"), 21.75);

  ChooseTab(1);
  const std::string hundred_digits = "1" + std::string(99, '0');
  // A payment of 10^99 exceeds any ceiling, so the caption is the ceiling as typed plus 万. It is
  // tried at 32767 and at a padded five-character ceiling.
  for (const char* ceiling : {"32767", "00060"}) {
    SCOPED_TRACE(ceiling);
    FillFund("1990", "3", "男", hundred_digits.c_str(), "1", ceiling);
    Click("Cmd_OK");
    EXPECT_TRUE(box_.shown.empty());
    EXPECT_EQ(Caption("L_GJJ_JE"), std::string(ceiling) + "万");
    expect_whole("L_GJJ_JE");
    expect_whole("L_GJJ_NX");
  }
}

// A good loan is computed first. Each row then breaks one field, and the message must leave the
// earlier figures on the labels.
TEST_F(MortgageWindowTest, MessagesMoveTheFocusWhereTheyNameAndKeepTheResults) {
  Choose("Combo_Years", "20");
  Type("T_lilv", "6");
  Type("T_Cash", "10");
  Click("Cmd_OK");
  ASSERT_EQ(Caption("L_YG1"), "716.43");
  struct Case {
    const char* name;
    const char *years, *rate, *amount;
    MessageIcon icon;
    const char* text_start;
    const char* focus;  // "" for where it was while the box was up
  };
  const Case cases[] = {
      {"no term", "", "6", "10", MessageIcon::Warning, "请选择贷款期限。", "Combo_Years"},
      {"no rate", "20", "", "10", MessageIcon::Warning, "请输入相应贷款的现行央行基准利率",
       "T_lilv"},
      {"rate with a comma", "20", "6,5", "10", MessageIcon::Critical, "您输入的基准利率似乎不正确",
       ""},
      {"no amount", "20", "6", "", MessageIcon::Warning, "请输入贷款金额。", "T_Cash"},
      {"amount with a fraction", "20", "6", "10.5", MessageIcon::Critical,
       "您输入的贷款金额似乎不正确", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    box_.shown.clear();
    box_.focus_before.clear();
    Type("T_Cash", c.amount);
    Type("T_lilv", c.rate);
    if (*c.years)
      Choose("Combo_Years", c.years);
    else
      Child<QComboBox>("Combo_Years")->setCurrentIndex(-1);
    // The focus starts away from the named controls, so a move is visible. Where no control is
    // named, the clicked button may hold the focus, so the recorded focus is used as the expected
    // one.
    Child("Combo_Youhui")->setFocus();
    Click("Cmd_OK");
    ASSERT_EQ(box_.shown.size(), 1u);
    const recording::RecordingMessageBox::Shown& shown = box_.shown.front();
    EXPECT_EQ(shown.icon, c.icon);
    EXPECT_EQ(shown.title, c.icon == MessageIcon::Warning ? "提醒" : "关键性错误");
    // rfind from 0 checks that the text starts with text_start.
    EXPECT_EQ(shown.text.rfind(c.text_start, 0), 0u) << shown.text;
    const QWidget* focus_before = box_.focus_before.front();
    const std::string before =
        focus_before ? focus_before->objectName().toStdString() : std::string();
    EXPECT_EQ(Focused(), *c.focus ? std::string(c.focus) : before);
    EXPECT_EQ(Caption("L_YG1"), "716.43");
    EXPECT_EQ(Caption("L_LX2"), "60202.2");
  }
  // The rate field's own tip comes with the focus the message gave it.
  Type("T_lilv", "");
  Click("Cmd_OK");
  EXPECT_EQ(Tips(), Expected(TipEvent::RateFocused));
}

TEST_F(MortgageWindowTest, FundLimitIsComputedAsOfTheClocksMonthAndClearedByItsInputs) {
  ChooseTab(1);
  FillFund("1980", "5", "男", "1000", "10", "60");
  Click("Cmd_OK");
  EXPECT_TRUE(box_.shown.empty());
  EXPECT_EQ(Caption("L_GJJ_JE"), "60万");
  EXPECT_EQ(Caption("L_GJJ_NX"), "27年");
  EXPECT_TRUE(Child("Cmd_JiSuan")->isEnabled());
  // Editing the ceiling keeps the results; the inputs they came from clear them.
  Type("T_Top", "80");
  EXPECT_EQ(Caption("L_GJJ_JE"), "60万");
  EXPECT_TRUE(Child("Cmd_JiSuan")->isEnabled());
  // Changing any of these inputs empties both captions and disables Cmd_JiSuan.
  const char* clearing[] = {"T_AgeYear", "T_Pay", "T_Percent", "Combo_AgeMonth", "Combo_Sex"};
  for (const char* name : clearing) {
    SCOPED_TRACE(name);
    Click("Cmd_OK");
    ASSERT_EQ(Caption("L_GJJ_NX"), "27年");
    // A list gets its current item chosen again, and a box gets a 0 appended; either counts as a
    // change.
    if (qobject_cast<QComboBox*>(Child(name)))
      Choose(name, Child<QComboBox>(name)->currentText().toUtf8().constData());
    else
      QTest::keyClick(Child(name), Qt::Key_0);
    EXPECT_EQ(Caption("L_GJJ_JE"), "");
    EXPECT_EQ(Caption("L_GJJ_NX"), "");
    EXPECT_FALSE(Child("Cmd_JiSuan")->isEnabled());
    // Takes the typed 0 away again, so the next round computes 27年 from the same inputs.
    if (auto* box = qobject_cast<QLineEdit*>(Child(name))) box->backspace();
  }
  // In the birth month itself no year is taken off the term.
  clock_.Set({2012, 5});
  // The term is computed from the clock's month at the moment of the click.
  Click("Cmd_OK");
  EXPECT_EQ(Caption("L_GJJ_NX"), "28年");
}

// With no sex chosen, the message names Combo_Sex, focus goes there and no amount is shown.
TEST_F(MortgageWindowTest, FundMessageMovesTheFocusToTheSexList) {
  ChooseTab(1);
  Type("T_AgeYear", "1980");
  Choose("Combo_AgeMonth", "5");
  Type("T_Pay", "1000");
  Click("Cmd_OK");
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].text, "请输入您的性别，以确定您可以贷款的最高年限。");
  EXPECT_EQ(Focused(), "Combo_Sex");
  EXPECT_EQ(Caption("L_GJJ_JE"), "");
}

// Carry-over selects the first tab, gives the tab bar the focus, and fills the term list and
// amount box with the found figures without their units. With a rate added, the loan then
// computes.
TEST_F(MortgageWindowTest, CarryOverSelectsTheFirstTabWithTheTermAndAmountFound) {
  ChooseTab(1);
  FillFund("1980", "11", "男", "1000", "10", "80");
  Click("Cmd_OK");
  ASSERT_EQ(Caption("L_GJJ_JE"), "76万");
  Click("Cmd_JiSuan");
  EXPECT_EQ(Child<QTabBar>("Tab_DK")->currentIndex(), 0);
  EXPECT_TRUE(Child("Frame_YGLX")->isVisible());
  EXPECT_FALSE(Child("Frame_GJJ")->isVisible());
  EXPECT_EQ(Focused(), "Tab_DK");
  EXPECT_EQ(Child<QComboBox>("Combo_Years")->currentText(), QStringLiteral("28"));
  EXPECT_EQ(Child<QLineEdit>("T_Cash")->text(), QStringLiteral("76"));
  Type("T_lilv", "6");
  Click("Cmd_OK");
  EXPECT_TRUE(box_.shown.empty());
  EXPECT_FALSE(Caption("L_YG1").empty());
}

TEST_F(MortgageWindowTest, CarryOverOfATermBelowFiveChoosesNoTerm) {
  // The term list holds 20 beforehand, so the empty choice after carry-over shows the old term
  // being replaced, not left.
  Choose("Combo_Years", "20");
  ChooseTab(1);
  // Born December 1954, in September 2012: two years to 60.
  FillFund("1954", "12", "男", "1000", "10", "60");
  Click("Cmd_OK");
  ASSERT_EQ(Caption("L_GJJ_NX"), "2年");
  ASSERT_EQ(Caption("L_GJJ_JE"), "5万");
  Click("Cmd_JiSuan");
  EXPECT_EQ(Child<QComboBox>("Combo_Years")->currentText(), QString());
  EXPECT_EQ(Child<QLineEdit>("T_Cash")->text(), QStringLiteral("5"));
  Type("T_lilv", "5");
  Click("Cmd_OK");
  // The carried 5万 is kept, but the empty term brings up the term message and moves the focus to
  // the list.
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(box_.shown[0].text, "请选择贷款期限。");
  EXPECT_EQ(Focused(), "Combo_Years");
}

// A resize is undone back to the fixed twips size. Minimizing and restoring still work, and the
// restored window keeps that size.
TEST_F(MortgageWindowTest, TheSizeSnapsBackAndMinimizingWorks) {
  window_->resize(900, 500);
  QApplication::processEvents();
  EXPECT_EQ(widgets::TwipsGeometry(*window_), QRect(4402, 2437, 10395, 5925));
  window_->showMinimized();
  QApplication::processEvents();
  EXPECT_TRUE(window_->isMinimized());
  window_->showNormal();
  QApplication::processEvents();
  EXPECT_FALSE(window_->isMinimized());
  EXPECT_EQ(widgets::TwipsGeometry(*window_).size(), QSize(10395, 5925));
}

TEST_F(MortgageWindowTest, EveryLoadStartsAfreshCentredOnTheScreen) {
  Type("T_Cash", "10");
  ChooseTab(1);
  // On a new screen of 28800 by 16200 twips, (28800 − 10395) ÷ 2 and (16200 − 5925) ÷ 2 give 9202
  // and 5137 after the halves are cut.
  window_->Load(QSize(28800, 16200));
  EXPECT_EQ(widgets::TwipsGeometry(*window_), QRect(9202, 5137, 10395, 5925));
  EXPECT_EQ(Child<QLineEdit>("T_Cash")->text(), QString());
  EXPECT_EQ(Child<QTabBar>("Tab_DK")->currentIndex(), 0);
  EXPECT_TRUE(Child("Frame_YGLX")->isVisible());
  EXPECT_EQ(Tips(), Expected(TipEvent::WindowOpens));
  // Loading again must not build a second tab bar.
  EXPECT_EQ(window_->findChildren<QTabBar*>().size(), 1);
}

// Hovering a link colours it red. Passing over a button or the other link keeps the first link
// red; only a move over the window background returns both to the button text colour.
TEST_F(MortgageWindowTest, LinksTurnRedUntilThePointerCrossesTheBackground) {
  auto* normal = Child("L_Normal");
  auto colour = [](QWidget* widget) { return widgets::ShownTextColour(*widget).toStdString(); };
  EXPECT_EQ(colour(normal), "buttontext");
  Hover(normal, normal->rect().center());
  EXPECT_EQ(colour(normal), "255,0,0");
  Hover(Child("Cmd_OK"), Child("Cmd_OK")->rect().center());
  Hover(Child("L_BDS"), Child("L_BDS")->rect().center());
  EXPECT_EQ(colour(normal), "255,0,0");
  EXPECT_EQ(colour(Child("L_BDS")), "255,0,0");
  Hover(window_.get(), QPoint(1, 1));
  EXPECT_EQ(colour(normal), "buttontext");
  EXPECT_EQ(colour(Child("L_BDS")), "buttontext");
}

// F7 gives no exit. Shift+F1 and Ctrl+F2 are caught even when a box has the focus, and each link
// click also exits. The expected list pairs F1 and L_Normal with Standard, and F2 and L_BDS with
// Expression.
TEST_F(MortgageWindowTest, FunctionKeysAndLinksLeaveAndTypingStillReachesTheBoxes) {
  auto* rate = Child<QLineEdit>("T_lilv");
  rate->setFocus();
  QTest::keyClicks(rate, QStringLiteral("6.5"));
  EXPECT_EQ(rate->text(), QStringLiteral("6.5"));
  QTest::keyClick(rate, Qt::Key_F7);
  EXPECT_TRUE(exits_.empty());
  QTest::keyClick(rate, Qt::Key_F1, Qt::ShiftModifier);
  // Ctrl+F2 is sent without naming a widget.
  QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_F2, Qt::ControlModifier);
  Click("L_Normal");
  Click("L_BDS");
  const std::vector<MortgageExit> expected = {MortgageExit::Standard, MortgageExit::Expression,
                                              MortgageExit::Standard, MortgageExit::Expression};
  EXPECT_EQ(exits_, expected);
}

// Closing is accepted and reported once as Closed. Once the window is deleted, F1 in an unrelated
// box must add no exit.
TEST_F(MortgageWindowTest, TheCloseBoxIsAcceptedAndTheProgramMayDeleteTheWindowLater) {
  QCloseEvent close;
  QApplication::sendEvent(window_.get(), &close);
  EXPECT_TRUE(close.isAccepted());
  ASSERT_EQ(exits_, std::vector<MortgageExit>{MortgageExit::Closed});
  // release hands ownership to deleteLater, so the unique_ptr does not also delete the window;
  // sending DeferredDelete runs that deletion now.
  window_.release()->deleteLater();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The window's key preview went with it.
  QLineEdit other;
  other.show();
  QTest::keyClick(&other, Qt::Key_F1);
  EXPECT_EQ(exits_.size(), 1u);
}

}  // namespace
}  // namespace korvex::mortgage

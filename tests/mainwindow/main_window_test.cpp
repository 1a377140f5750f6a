// The window against its layout table, its key preview ahead of focused children, the history
// window's close rule and the twips figures a moved window reports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest/QTest>
#include <memory>
#include <string>

#include "frame/layout_table.h"
#include "frame/panel_layout.h"
#include "mainwindow/history_window.h"
#include "mainwindow/main_window.h"
#include "mainwindow/sponsor_window.h"
#include "standard/key_map.h"
#include "standard/value.h"
#include "tests/support/qt_fixture.h"
#include "tests/support/recording_services.h"
#include "tests/support/recording_tray.h"
#include "widgets/colours.h"
#include "widgets/fonts.h"
#include "widgets/key_preview.h"
#include "widgets/text.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {
namespace {

using support::QtFixture;

class MainWindowTest : public QtFixture {
 protected:
  MainWindowTest() {
    window_ = std::make_unique<MainWindow>(calc_, tray_, links_, screen_, nullptr, false);
    window_->Load(QSize(19200, 10800));
  }

  template <typename T = QWidget>
  T* Child(const char* name) {
    return window_->findChild<T*>(QString::fromLatin1(name));
  }

  ProgramValues module_;
  recording::RecordingClipPlayer clips_;
  recording::RecordingClipboard clipboard_;
  recording::RecordingFocus focus_;
  recording::RecordingTray tray_;
  recording::RecordingLinks links_;
  recording::ScriptScreen screen_;
  standard::StandardCalculator calc_{module_, clips_, clipboard_, focus_};
  std::unique_ptr<MainWindow> window_;
};

TEST_F(MainWindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
  for (const ControlDescription& layout : MainWindowLayout()) {
    const std::string name(layout.name);
    SCOPED_TRACE(name);
    const QWidget* widget = Child(name.c_str());
    ASSERT_NE(widget, nullptr);
    const QRect expected(layout.left, layout.top, layout.width, layout.height);
    EXPECT_EQ(widgets::TwipsGeometry(*widget), expected);
    EXPECT_EQ(widget->toolTip().toStdString(), std::string(layout.tooltip));
  }
}

TEST_F(MainWindowTest, EveryControlTheLogicNamesHasAWidget) {
  for (std::size_t i = 0; i < standard::kControlCount; ++i) {
    const auto control = static_cast<standard::ControlId>(i);
    if (control == standard::ControlId::CopyKey) continue;
    const std::string name(standard::ControlName(control));
    EXPECT_NE(Child(name.c_str()), nullptr) << name;
  }
}

TEST_F(MainWindowTest, KeysReachTheKeyMapBeforeAFocusedTextBox) {
  // A read-only text box would take Backspace and Delete itself.
  auto* display = Child<QLineEdit>("T_Show");
  display->setFocus();
  QTest::keyClick(display, Qt::Key_1);
  QTest::keyClick(display, Qt::Key_2);
  QTest::keyClick(display, Qt::Key_Backspace);
  EXPECT_EQ(display->text(), QStringLiteral("1"));
  QTest::keyClick(display, Qt::Key_Delete);
  EXPECT_EQ(display->text(), QString());
}

TEST_F(MainWindowTest, TheIconShowsWhileTheWindowIsLoaded) {
  EXPECT_EQ(tray_.Tip(), "Korvex 桌面计算器  5.0");
  window_->Unload();
  EXPECT_EQ(tray_.Tip(), "");
}

// Counts the hides the program itself makes; minimizing hides a window spontaneously.
class HideCounter : public QObject {
 public:
  int hides = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide && !event->spontaneous()) ++hides;
    return false;
  }
};

TEST_F(MainWindowTest, MinimizeAndRestoreChangeTheFrameWithoutHidingTheWindow) {
  // A window manager that is restoring a window loses it when the frame change hides it.
  HideCounter counter;
  window_->installEventFilter(&counter);
  QTest::mouseClick(Child("Img_Small"), Qt::LeftButton);
  EXPECT_FALSE(window_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window_->windowTitle(), QStringLiteral("Korvex 桌面计算器"));
  // The window manager restores it; the size rule follows once the restore is through.
  window_->showNormal();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window_->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window_->windowTitle(), QString());
  EXPECT_EQ(window_->size(), widgets::TwipsToPixels(QRect(0, 0, 8115, 5540)).size());
  EXPECT_EQ(counter.hides, 0);
}

TEST_F(MainWindowTest, TheLeftButtonMovesTheWindowFromItsBackgroundDisplayMemoryAndLongStrips) {
  const std::pair<const char*, bool> cases[] = {
      {"T_Show", true},  {"T_ShowB", true},  {"T_Memory", true}, {"Pic_shang", true},
      {"Pic_xia", true}, {"Pic_zuo", false}, {"Pic_you", false}, {"Img_Sound", false},
      {"Label2", false}, {"Cmd_7", false},   {"Ruvadavo", true},
  };
  for (const auto& [name, moves] : cases) {
    SCOPED_TRACE(name);
    QWidget* control = std::string(name) == "Ruvadavo" ? window_.get() : Child(name);
    // Inside the long strips, and on the background where no control lies.
    const QPoint at = control == window_.get() ? QPoint(1, 1) : QPoint(2, 2);
    const QRect before = widgets::TwipsGeometry(*window_);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseMove(control, at + QPoint(10, 4));
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, at + QPoint(10, 4));
    const QRect after = widgets::TwipsGeometry(*window_);
    EXPECT_EQ(after.topLeft() - before.topLeft(), moves ? QPoint(150, 60) : QPoint(0, 0));
  }
}

// The window's place in twips, as the window system holds it.
QRect Shown(const QWidget& window) { return widgets::TwipsGeometry(window); }

class WindowManagerTest : public MainWindowTest {
 protected:
  WindowManagerTest() { screen_.placement = WindowPlacement::OnScreen; }
  // Drags the window by its background by `pixels` and lets go.
  void DragBy(const QPoint& pixels) {
    QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseMove(window_.get(), QPoint(1, 1) + pixels);
    QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1) + pixels);
  }
  // Qt passes on no move to where the mouse already is: each hover takes another point.
  void Hover(const char* strip) { QTest::mouseMove(Child(strip), QPoint(1, 1 + hovers_++)); }
  int hovers_ = 0;
};

TEST_F(WindowManagerTest, TheSlidAwayWindowIsTheSliverThatTouchingBringsBack) {
  const int top = Shown(*window_).y();
  const struct {
    const char* edge;
    QPoint drag;
    const char* leave_across;
    QRect docked, sliver;
  } cases[] = {
      {"left", {-369, 0}, "Pic_xia", {0, top, 8115, 5540}, {0, top, 50, 5540}},
      {"right", {738, 0}, "Pic_zuo", {11085, top, 8115, 5540}, {19150, top, 50, 5540}},
      {"top", {0, -200}, "Pic_xia", {11085, 0, 8115, 5540}, {11085, 0, 8115, 50}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.edge);
    DragBy(c.drag);
    ASSERT_EQ(Shown(*window_), c.docked);
    Hover(c.leave_across);
    EXPECT_EQ(Shown(*window_), c.sliver);
    EXPECT_TRUE(standard::IsTrue(calc_.state().Docked));
    // The sliver is covered whole: whatever control lies under it, a touch brings it back.
    QTest::mouseMove(window_.get(), QPoint(1, 1));
    EXPECT_EQ(Shown(*window_), c.docked);
  }
}

TEST_F(WindowManagerTest, ThePanelBringsASlidAwayWindowOutWholeAndClosingLetsItSlideAgain) {
  DragBy({738, 0});
  const int top = Shown(*window_).y();
  Hover("Pic_zuo");
  ASSERT_EQ(Shown(*window_), QRect(19150, top, 50, 5540));
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(Shown(*window_), QRect(19200 - 11964, top, 11964, 5540));
  QTest::keyClick(window_.get(), Qt::Key_F1);
  EXPECT_EQ(Shown(*window_), QRect(11085, top, 8115, 5540));
  Hover("Pic_zuo");
  EXPECT_EQ(Shown(*window_), QRect(19150, top, 50, 5540));
}

TEST_F(WindowManagerTest, ASliverTheWindowSystemMovedIsAWholeWindowAgain) {
  DragBy({-369, 0});
  Hover("Pic_xia");
  ASSERT_EQ(Shown(*window_).width(), 50);
  // The window system puts the window elsewhere at its full size: that is what the window is.
  window_->setGeometry(100, 100, 541, 369);
  QTest::mouseMove(window_.get(), QPoint(1, 1));
  EXPECT_EQ(Shown(*window_), QRect(1500, 1500, 8115, 5540));
}

TEST_F(MainWindowTest, WherePlacesAreUnknownADragDocksNothing) {
  // On Wayland the compositor moves the window and the program never learns where it stands.
  screen_.placement = WindowPlacement::Unknown;
  const QRect before = Shown(*window_);
  QTest::mousePress(window_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
  QTest::mouseMove(window_.get(), QPoint(-600, 1));
  QTest::mouseRelease(window_.get(), Qt::LeftButton, Qt::NoModifier, QPoint(-600, 1));
  EXPECT_EQ(Shown(*window_), before);
  EXPECT_FALSE(standard::IsTrue(calc_.state().Docked));
  // Its size is all the compositor learns, as limits it cannot stretch the window past.
  QTest::mouseClick(Child("Img_Mini"), Qt::LeftButton);
  EXPECT_EQ(window_->minimumSize(), widgets::TwipsToPixels(QRect(0, 0, 8115, 1755)).size());
  EXPECT_EQ(window_->maximumSize(), window_->minimumSize());
}

TEST_F(MainWindowTest, PanelAndSponsorTextsFitTheirControls) {
  const auto fits = [](const QWidget& widget, const QString& text, int width) {
    for (const QString& line : text.split(QStringLiteral("\r\n")))
      EXPECT_LE(widget.fontMetrics().horizontalAdvance(line), width)
          << widget.objectName().toStdString() << ": " << line.toStdString();
  };
  const auto check = [&fits](QWidget& window, std::span<const ControlDescription> layout) {
    for (const ControlDescription& control : layout) {
      QWidget* widget =
          window.findChild<QWidget*>(QString::fromUtf8(control.name.data(), control.name.size()));
      ASSERT_NE(widget, nullptr);
      if (auto* label = qobject_cast<const QLabel*>(widget)) {
        fits(*label, label->text(), label->contentsRect().width());
      } else if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        // A line wider than the box would wrap: the lines are broken by hand. The boxes lie on
        // top of each other, so each is measured while it is the one shown.
        box->show();
        box->raise();
        const int margin = int(box->document()->documentMargin());
        fits(*box, box->property("exactText").toString(),
             box->viewport()->width() - 2 * margin - box->cursorWidth());
      }
    }
  };
  QTest::mouseClick(Child("Image_Logo"), Qt::LeftButton);
  EXPECT_EQ(widgets::TwipsGeometry(*window_).width(), kPanelWidth);
  check(*window_, InfoPanelLayout());
  SponsorWindow sponsor(links_, nullptr);
  sponsor.Load(QSize(19200, 10800));
  check(sponsor, SponsorWindowLayout());
}

TEST(VirtualKeyCode, MapsTheKeysTheReleaseTableUses) {
  const std::pair<int, int> cases[] = {
      {Qt::Key_A, 65},      {Qt::Key_Z, 90},      {Qt::Key_0, 48},   {Qt::Key_9, 57},
      {Qt::Key_Delete, 46}, {Qt::Key_F1, 112},    {Qt::Key_F4, 115}, {Qt::Key_F7, 118},
      {Qt::Key_Enter, 13},  {Qt::Key_Return, 13}, {Qt::Key_Plus, 0}, {Qt::Key_Percent, 0},
  };
  for (const auto& [qt_key, code] : cases)
    EXPECT_EQ(widgets::VirtualKeyCode(qt_key), code) << qt_key;
}

TEST_F(QtFixture, HistoryWindowHidesWhileKeptAndClosesOtherwise) {
  bool keep = true;
  HistoryWindow history([&keep] { return keep; });
  history.show();
  history.SetHistoryText("● 1＋2=3\r\n");
  history.close();
  EXPECT_FALSE(history.isVisible());
  EXPECT_EQ(history.HistoryText(), "● 1＋2=3\r\n");
  history.show();
  keep = false;
  QCloseEvent close;
  QApplication::sendEvent(&history, &close);
  EXPECT_TRUE(close.isAccepted());
}

TEST_F(QtFixture, HistoryBoxShowsEveryLineWhetherAddedOrReplaced) {
  HistoryWindow history(nullptr);
  auto* box = history.findChild<QPlainTextEdit*>(QStringLiteral("T_Hist"));
  ASSERT_NE(box, nullptr);
  const struct {
    const char* name;
    std::string text;
    QString shown;
  } steps[] = {
      {"first line", "● 1＋2=3\r\n", QStringLiteral("● 1＋2=3")},
      {"one more line", "● 1＋2=3\r\n● 3×3=9\r\n", QStringLiteral("● 1＋2=3\n● 3×3=9")},
      {"two more lines", "● 1＋2=3\r\n● 3×3=9\r\n● 9=9\r\n● 8=8\r\n",
       QStringLiteral("● 1＋2=3\n● 3×3=9\n● 9=9\n● 8=8")},
      {"a different text", "● 5=5\r\n", QStringLiteral("● 5=5")},
      {"emptied", "", QString()},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    history.SetHistoryText(step.text);
    EXPECT_EQ(box->toPlainText(), step.shown);
    EXPECT_EQ(box->property(widgets::kExactTextProperty).toString().toStdString(), step.text);
  }
}

TEST_F(QtFixture, TwipsGeometryReportsPixelsOnceTheWidgetIsMovedByOthers) {
  QWidget parent;
  QWidget child(&parent);
  widgets::SetTwipsGeometry(child, QRect(120, 300, 7875, 1005));
  EXPECT_EQ(widgets::TwipsGeometry(child), QRect(120, 300, 7875, 1005));
  child.move(20, 30);
  EXPECT_EQ(widgets::TwipsGeometry(child), QRect(300, 450, 7875, 1005));
}

}  // namespace
}  // namespace korvex::mainwindow

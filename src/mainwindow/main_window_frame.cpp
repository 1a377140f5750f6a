// The frame's rules: the title buttons' pictures, mini mode, minimizing and the size rule.
#include <QEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include "frame/layout_table.h"
#include "mainwindow/main_window.h"
#include "standard/value.h"
#include "widgets/picture_button.h"
#include "widgets/twips.h"
#include "widgets/x11_window_manager.h"

namespace korvex::mainwindow {
namespace {
constexpr int kMiniSideStrip = 1665;
constexpr int kNormalSideStrip = 5340;
constexpr char kMinimizedCaption[] = "Korvex 桌面计算器";
}  // namespace

void MainWindow::ResetTitleButtons() {
  Control<widgets::PictureButton>("Img_Small")->ShowPicture(13);
  Control<widgets::PictureButton>("Img_Mini")->ShowPicture(15);
  Control<widgets::PictureButton>("Img_Exit")->ShowPicture(17);
}

void MainWindow::SetTwipsSize(int width, int height) {
  if (ShowsSliver()) {
    // The whole window behind the sliver changes size; what shows of it follows. One too wide
    // to slide (the panel opened) comes out whole first, since it could not slide out later.
    WindowRect whole = *slid_;
    if (width >= kNoSlideWidth) AutoHideToggle(true, whole, Strips(), dock_screen_);
    whole.width = width;
    whole.height = height;
    ShowPlace(whole);
    return;
  }
  // Where the window system holds the window now, which may not be where the program put it.
  QRect twips =
      property(widgets::kTwipsProperty).isValid() ? widgets::TwipsGeometry(*this) : QRect();
  twips.setSize(QSize(width, height));
  // A Wayland compositor learns the window's size only from its limits; a tiling one (sway)
  // stretches a window it can resize over the whole screen.
  if (screen_.Placement() == WindowPlacement::Unknown)
    setFixedSize(widgets::TwipsToPixels(twips).size());
  widgets::SetTwipsGeometry(*this, twips);
}

void MainWindow::ToggleMiniMode() {
  const bool mini = !standard::IsTrue(calc_.state().MiniMode);
  calc_.SetMiniMode(mini);
  if (mini && standard::IsTrue(calc_.state().PanelOpen)) calc_.SetPanelOpen(false);
  controls_.value(QStringLiteral("Pic_ZheDang"))->setVisible(mini);
  QWidget* outline = controls_.value(QStringLiteral("Shape3"));
  QRect shape = outline->property(widgets::kTwipsProperty).toRect();
  shape.setHeight(mini ? kMiniHeight : kNormalHeight);
  widgets::SetTwipsGeometry(*outline, shape);
  for (const char* name : {"Pic_zuo", "Pic_you"}) {
    QWidget* strip = controls_.value(QString::fromLatin1(name));
    QRect rect = strip->property(widgets::kTwipsProperty).toRect();
    rect.setHeight(mini ? kMiniSideStrip : kNormalSideStrip);
    widgets::SetTwipsGeometry(*strip, rect);
  }
  widgets::SetTwipsGeometry(*controls_.value(QStringLiteral("Pic_xia")),
                            mini ? QRect(1680, 1580, 6200, 165) : QRect(60, 5345, 7935, 165));
  SetTwipsSize(Place().width, mini ? kMiniHeight : kNormalHeight);
  SizeRule();
}

void MainWindow::Minimize() {
  if (standard::IsTrue(calc_.state().PanelOpen)) {
    SetTwipsSize(kNormalWidth, Place().height);
    calc_.SetPanelOpen(false);
  }
  if (history_) history_->hide();
  // Without a task-bar button the minimized window shows as a small captioned bar.
  SetFramed(true);
  setWindowTitle(QString::fromUtf8(kMinimizedCaption));
  showMinimized();
}

void MainWindow::SetFramed(bool framed) {
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::FramelessWindowHint, !framed);
  QWindow* native = windowHandle();
  if (!native) {
    setWindowFlags(flags);
    return;
  }
  // Changed on the live window: QWidget::setWindowFlags would hide and show it again, and a
  // window manager that is just restoring the window then leaves it unmapped.
  overrideWindowFlags(flags);
  native->setFlags(flags);
}

void MainWindow::RestoreFromMinimized() {
  if (!isMinimized()) return;
  showNormal();
  SizeRule();
  TakeFocus();
}

void MainWindow::SizeRule() {
  if (in_size_rule_) return;
  if (standard::IsTrue(calc_.state().PanelOpen)) return;
  if (windowState() & Qt::WindowMinimized) return;
  in_size_rule_ = true;
  if (!(windowFlags() & Qt::FramelessWindowHint)) SetFramed(false);
  setWindowTitle(QString());
  SetTwipsSize(kNormalWidth,
               standard::IsTrue(calc_.state().MiniMode) ? kMiniHeight : kNormalHeight);
  in_size_rule_ = false;
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // A size the window system gave (a border drag) goes back to the rule's size.
  if (widgets::TwipsToPixels(property(widgets::kTwipsProperty).toRect()).size() != event->size())
    SizeRule();
  CoverSliver();
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // The window system may have put a sliver elsewhere; then the window is whole again.
  CoverSliver();
}

void MainWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The window system is still restoring the window while it reports the change; taking the
  // frame away in the middle of that leaves the window unmapped, so the rule runs right after.
  if (event->type() != QEvent::WindowStateChange || (windowState() & Qt::WindowMinimized)) return;
  QTimer::singleShot(0, this, [this] { SizeRule(); });
  // Restored: shown again after the sponsor window, the window must not come back minimized.
  widgets::X11ForgetIconicStart(*this);
}

}  // namespace korvex::mainwindow

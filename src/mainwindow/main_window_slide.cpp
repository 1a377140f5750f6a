// The slide behind the screen edge: a docked window that the mouse leaves across a border strip
// slides away and comes back when the mouse touches the edge. Where a window manager keeps
// windows on the screen, the window shows only the sliver the slide leaves there, under a cover
// that takes the mouse.
#include <QEvent>

#include "mainwindow/main_window.h"
#include "standard/value.h"

namespace korvex::mainwindow {

void MainWindow::AutoHide() {
  WindowRect place = Place();
  if (!AutoHideToggle(standard::IsTrue(calc_.state().Docked), place, Strips(), dock_screen_))
    return;
  TakeFocus();
  ShowPlace(place);
}

void MainWindow::ShowPlace(const WindowRect& place) {
  // A window manager would keep the slid-away window on the screen with much of it still in
  // view; the window becomes the sliver that the slide leaves on the screen instead.
  const WindowRect sliver = SliverOnScreen(place, Strips(), dock_screen_);
  if (sliver == place || screen_.Placement() != WindowPlacement::OnScreen) {
    SetPlace(place);
    return;
  }
  SetPlace(sliver);
  slid_ = place;
  CoverSliver();
}

bool MainWindow::ShowsSliver() const {
  return slid_ && Shown() == SliverOnScreen(*slid_, Strips(), dock_screen_);
}

void MainWindow::CoverSliver() {
  const bool sliver = ShowsSliver();
  if (!sliver && !sliver_cover_) return;
  if (!sliver_cover_) {
    // The whole sliver is the place to touch: controls that happen to lie in it would take the
    // mouse (a title button under a top sliver would even take a click).
    sliver_cover_ = new QWidget(this);
    sliver_cover_->setAutoFillBackground(true);
    sliver_cover_->setBackgroundRole(QPalette::Button);
    sliver_cover_->setMouseTracking(true);
    sliver_cover_->installEventFilter(this);
  }
  sliver_cover_->setGeometry(rect());
  sliver_cover_->setVisible(sliver);
  if (sliver) sliver_cover_->raise();
}

bool MainWindow::FilterSliverMouse(QObject* watched, QEvent* event) {
  if (watched != sliver_cover_) return false;
  if (event->type() == QEvent::MouseMove && ShowsSliver()) AutoHide();
  const QEvent::Type type = event->type();
  return type == QEvent::MouseMove || type == QEvent::MouseButtonPress ||
         type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick;
}

}  // namespace korvex::mainwindow

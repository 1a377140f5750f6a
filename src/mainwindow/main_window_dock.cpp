// Where the window stands and the docking rule: at the release of a move the window docks at
// the screen edges it was dropped near, shows the border strips of those edges, and keeps to
// them when its width changes.
#include "mainwindow/main_window.h"
#include "standard/value.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {

void MainWindow::EndDrag() {
  drag_.reset();
  WindowRect place = Place();
  DockStrips strips = Strips();
  // The screen that holds the middle of the dropped window is the one it docks on.
  dock_screen_ = screen_.AreaAt(place.left + place.width / 2, place.top + place.height / 2);
  const bool docked = DockAfterMove(place, strips, dock_screen_);
  calc_.SetDocked(docked);
  if (!docked) return;
  controls_.value(QStringLiteral("Pic_shang"))->setVisible(strips.top);
  controls_.value(QStringLiteral("Pic_zuo"))->setVisible(strips.left);
  controls_.value(QStringLiteral("Pic_you"))->setVisible(strips.right);
  SetPlace(place);
}

void MainWindow::RealignDocked() {
  WindowRect place = Place();
  RealignAfterWidthChange(standard::IsTrue(calc_.state().Docked), place, Strips(), dock_screen_);
  ShowPlace(place);
}

WindowRect MainWindow::Place() const {
  // The whole window stands behind the sliver only while the window system still shows the
  // sliver just so; anything it did to the window since shows through.
  if (ShowsSliver()) return *slid_;
  return Shown();
}

WindowRect MainWindow::Shown() const {
  const QRect twips = widgets::TwipsGeometry(*this);
  return {twips.x(), twips.y(), twips.width(), twips.height()};
}

void MainWindow::SetPlace(const WindowRect& place) {
  slid_.reset();
  if (Shown() != place)
    widgets::SetTwipsGeometry(*this, QRect(place.left, place.top, place.width, place.height));
  CoverSliver();
}

DockStrips MainWindow::Strips() const {
  const auto shown = [this](const char* name) {
    const QWidget* strip = controls_.value(QString::fromLatin1(name));
    return strip->isVisibleTo(this);
  };
  return {shown("Pic_shang"), shown("Pic_zuo"), shown("Pic_you")};
}

}  // namespace korvex::mainwindow

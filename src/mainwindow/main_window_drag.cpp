// Moving the frameless window with the mouse, the docking rule at the release, and the slide
// behind the screen edge that mouse movements over the border strips set off.
#include <QMouseEvent>
#include <QWindow>

#include "frame/layout_table.h"
#include "mainwindow/main_window.h"
#include "standard/value.h"
#include "widgets/twips.h"

namespace korvex::mainwindow {
namespace {

bool Is(const QString& name, std::initializer_list<const char*> names) {
  for (const char* candidate : names)
    if (name == QLatin1String(candidate)) return true;
  return false;
}

// Only the left button alone moves the window.
bool LeftAlone(const QMouseEvent& event) {
  return event.button() == Qt::LeftButton && event.buttons() == Qt::LeftButton;
}

QRect ToQRect(const WindowRect& place) {
  return {place.left, place.top, place.width, place.height};
}

// Where the mouse is on the screen, in pixels. Qt rounds the screen position of the events it
// delivers to whole pixels; the position within the control keeps the fraction a fine pointer
// reports.
QPointF ScreenPosition(const QWidget& receiver, const QMouseEvent& event) {
  return receiver.mapToGlobal(event.position());
}

}  // namespace

bool MainWindow::FilterFrameMouse(QWidget& control, QEvent* event) {
  const QString name = control.objectName();
  switch (event->type()) {
    case QEvent::MouseMove: {
      // While the window moves, the control the button went down on sees the mouse; nothing
      // under it reacts until the release.
      if (drag_) {
        FollowDrag(ScreenPosition(control, *static_cast<QMouseEvent*>(event)));
        return true;
      }
      // Moving over the display or the frame box behind it brings the typing back here.
      if (Is(name, {"T_Show", "T_ShowB"})) {
        ResetTitleButtons();
        TakeFocus();
      } else if (Is(name, {"Pic_shang", "Pic_you"})) {
        ResetTitleButtons();
        AutoHide();
        return true;  // passed on, it would reach the sliver it left and bring the window back
      } else if (Is(name, {"Pic_zuo", "Pic_xia"})) {
        AutoHide();
        return true;
      }
      return false;
    }
    case QEvent::MouseButtonPress: {
      const auto& mouse = *static_cast<QMouseEvent*>(event);
      if (Is(name, {"T_Show", "T_Memory"})) TakeFocus();
      // The side strips do not start a move: they are where a docked window slides.
      if (LeftAlone(mouse) && Is(name, {"T_Show", "T_ShowB", "T_Memory", "Pic_shang", "Pic_xia"}))
        BeginDrag(ScreenPosition(control, mouse));
      // The read-only boxes take neither a caret nor a selection from the mouse.
      return Is(name, {"T_Show", "T_ShowB", "T_Memory"}) || drag_.has_value();
    }
    case QEvent::MouseButtonRelease:
      if (!drag_ || static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
      EndDrag();
      return true;
    default:
      return false;
  }
}

void MainWindow::mousePressEvent(QMouseEvent* event) {
  // Only the background itself: a press a control passed on is not on the background.
  if (LeftAlone(*event) && !childAt(event->position().toPoint()))
    BeginDrag(ScreenPosition(*this, *event));
  QWidget::mousePressEvent(event);
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
  if (drag_)
    FollowDrag(ScreenPosition(*this, *event));
  else if (ShowsSliver() && QRectF(rect()).contains(event->position()))
    AutoHide();  // past the cover's last whole pixel at a fractional scale: still the sliver
  QWidget::mouseMoveEvent(event);
}

void MainWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (drag_ && event->button() == Qt::LeftButton) EndDrag();
  QWidget::mouseReleaseEvent(event);
}

void MainWindow::BeginDrag(const QPointF& screen_position) {
  if (screen_.Placement() == WindowPlacement::Unknown) {
    // The window system alone knows where the window stands, so it moves it; the program learns
    // no place to dock by.
    if (QWindow* native = windowHandle()) native->startSystemMove();
    return;
  }
  drag_ = Drag{screen_position, ToQRect(Place())};
}

void MainWindow::FollowDrag(const QPointF& screen_position) {
  // Measured from where the move began, in twips, so that the window stands where the mouse
  // says however finely the mouse reports its position.
  const QPointF moved = (screen_position - drag_->press) * widgets::kTwipsPerPixel;
  QRect place = drag_->start;
  place.moveTo(drag_->start.x() + qRound(moved.x()), drag_->start.y() + qRound(moved.y()));
  widgets::SetTwipsGeometry(*this, place);
}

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
  return slid_ &&
         widgets::TwipsGeometry(*this) == ToQRect(SliverOnScreen(*slid_, Strips(), dock_screen_));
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

void MainWindow::RealignDocked() {
  WindowRect place = Place();
  RealignAfterWidthChange(standard::IsTrue(calc_.state().Docked), place, Strips(), dock_screen_);
  ShowPlace(place);
}

WindowRect MainWindow::Place() const {
  // The whole window stands behind the sliver only while the window system still shows the
  // sliver just so; anything it did to the window since shows through.
  if (ShowsSliver()) return *slid_;
  const QRect twips = widgets::TwipsGeometry(*this);
  return {twips.x(), twips.y(), twips.width(), twips.height()};
}

void MainWindow::SetPlace(const WindowRect& place) {
  slid_.reset();
  const QRect twips = ToQRect(place);
  if (widgets::TwipsGeometry(*this) != twips) widgets::SetTwipsGeometry(*this, twips);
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

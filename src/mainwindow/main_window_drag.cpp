// Moving the frameless window with the mouse: a press on the background, the display boxes or
// the top and bottom strips starts the move, and the release hands the window to the docking.
#include <QMouseEvent>
#include <QWindow>

#include "mainwindow/main_window.h"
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
  const WindowRect place = Place();
  drag_ = Drag{screen_position, QRect(place.left, place.top, place.width, place.height)};
}

void MainWindow::FollowDrag(const QPointF& screen_position) {
  // Measured from where the move began, in twips, so that the window stands where the mouse
  // says however finely the mouse reports its position.
  const QPointF moved = (screen_position - drag_->press) * widgets::kTwipsPerPixel;
  QRect place = drag_->start;
  place.moveTo(drag_->start.x() + qRound(moved.x()), drag_->start.y() + qRound(moved.y()));
  widgets::SetTwipsGeometry(*this, place);
}

}  // namespace korvex::mainwindow

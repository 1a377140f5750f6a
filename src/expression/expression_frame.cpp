// The window's fixed outer size: whatever the border is dragged to, the frame goes back to it;
// minimizing and restoring work as usual.
#include <QEvent>
#include <QResizeEvent>

#include "expression/expression_layout.h"
#include "expression/expression_window.h"
#include "widgets/twips.h"

namespace korvex::expression {
void ExpressionWindow::SizeRule() { outer_size_.Hold(); }

void ExpressionWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  SizeRule();
}

void ExpressionWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  // A window manager reports its frame only once the window is shown; the client area then
  // shrinks to keep the outer size.
  if (frameGeometry().size() != outer_size_.OuterPixels()) SizeRule();
}

void ExpressionWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A window manager reports the frame it drew by the time it activates the window.
  if (event->type() == QEvent::ActivationChange) SizeRule();
  if (event->type() != QEvent::WindowStateChange) return;
  // There is no maximize button; a window manager that maximizes anyway gets the normal size.
  if (windowState() & Qt::WindowMaximized) setWindowState(windowState() & ~Qt::WindowMaximized);
  SizeRule();
}

}  // namespace korvex::expression

#include "widgets/clickable_label.h"

#include <QMouseEvent>

namespace korvex::widgets {

ClickableLabel::ClickableLabel(const QString& text, QWidget* parent, bool pass_on)
    : QLabel(text, parent), pass_on_(pass_on) {
  setMouseTracking(true);
}

void ClickableLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  if (pass_on_)
    QLabel::mousePressEvent(event);
  else
    event->accept();
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void ClickableLabel::mouseMoveEvent(QMouseEvent* event) {
  emit hovered();
  // Kept, a move over a caption does not reach the window's background and undo the hover.
  if (pass_on_)
    QLabel::mouseMoveEvent(event);
  else
    event->accept();
}

}  // namespace korvex::widgets

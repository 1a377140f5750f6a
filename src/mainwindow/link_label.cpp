#include "mainwindow/link_label.h"

#include <QMouseEvent>

#include "resources/pictures/picture_list.h"

namespace korvex::mainwindow {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setTextFormat(Qt::PlainText);
  setMouseTracking(true);
  setCursor(LinkCursor(devicePixelRatioF()));
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release over the caption, as with a button.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  // Taken here: passed on, the move would reach the window's background and undo the hover.
  event->accept();
  emit hovered();
}

}  // namespace korvex::mainwindow

/*
 * A `QLabel` that works as a hyperlink. It emits `hovered` on every mouse move over it. It emits
 * `clicked` only when a left press and a left release both land on it. Turning red is left to
 * whoever calls `SetHot`.
 */
#include "mortgage/link_label.h"

#include <QMouseEvent>

#include "mainwindow/control_builder.h"
#include "mortgage/house_colours.h"
#include "resources/pictures/picture_list.h"

namespace korvex::mortgage {

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  setMouseTracking(true);
  setCursor(LinkCursor(devicePixelRatioF()));
  // Starts in the button-text colour.
  SetHot(false);
}

void LinkLabel::SetHot(bool hot) {
  ApplyColour(*this, hot ? mainwindow::Colour{{}, 255, 0, 0} : mainwindow::Colour{"buttontext"});
}

void LinkLabel::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  emit hovered();
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
  event->accept();
  // A press by any other button clears the flag, so a right press followed by a left release is no
  // click.
  pressed_ = event->button() == Qt::LeftButton;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  // Releasing outside the label's rectangle cancels the click, as with a push button.
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  // The window this label leads away from may be gone once the click has been handled.
  if (click) emit clicked();
}

}  // namespace korvex::mortgage

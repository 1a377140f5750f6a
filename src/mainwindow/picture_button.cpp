/*
 * A QLabel that works as a clickable picture. Each Show call records in the picture property what
 * it shows, then loads the pixmap at the control's current size and pixel ratio, so the call must
 * come after the size is set. pressed_ joins a left press to the release that makes a click. Mouse
 * tracking makes every move, even with no button down, emit hovered.
 */
#include "mainwindow/picture_button.h"

#include <QMouseEvent>

#include "resources/pictures/picture_list.h"

namespace korvex::mainwindow {

PictureButton::PictureButton(QWidget* parent) : QLabel(parent) {
  setMouseTracking(true);
  setScaledContents(true);
}

void PictureButton::ShowPicture(int index) {
  setProperty(kPictureProperty, index);
  setPixmap(ImgListPixmap(index, size(), devicePixelRatioF()));
}

void PictureButton::ShowLogo() {
  setProperty(kPictureProperty, QStringLiteral("logo"));
  setPixmap(LogoPixmap(size(), devicePixelRatioF()));
}

void PictureButton::ShowPayment() {
  setProperty(kPictureProperty, QStringLiteral("payment"));
  setPixmap(PaymentPixmap(size(), devicePixelRatioF()));
}

void PictureButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed_ = true;
  QLabel::mousePressEvent(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event) {
  // A click is a press and a release over the picture, as with a button.
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->pos());
  pressed_ = false;
  if (click) emit clicked();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event) {
  emit hovered();
  QLabel::mouseMoveEvent(event);
}

}  // namespace korvex::mainwindow

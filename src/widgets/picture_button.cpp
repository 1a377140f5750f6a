/*
 * Shows a picture scaled to the label and records which one in kPictureProperty: an ImgList index,
 * "logo" or "payment". BuildControl calls these after placing the control, since each fetches its
 * pixmap at the current size and device pixel ratio.
 */
#include "widgets/picture_button.h"

#include "resources/pictures/picture_list.h"

namespace korvex::widgets {

PictureButton::PictureButton(QWidget* parent)
    : ClickableLabel(QString(), parent, /*pass_on=*/true) {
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

}  // namespace korvex::widgets

#pragma once

#include "widgets/clickable_label.h"

namespace korvex::widgets {

/// The dynamic property that names the picture an image shows: its ImgList index, "logo" or
/// "payment".
inline constexpr char kPictureProperty[] = "picture";

/// A picture the user clicks: the title buttons, the tool row and the logo. Presses and moves go
/// on to the window behind, which drags and resets its pictures by them.
class PictureButton : public ClickableLabel {
  Q_OBJECT
 public:
  explicit PictureButton(QWidget* parent);

  /// Shows ImgList picture `index` (1 to 20) at the control's size.
  void ShowPicture(int index);
  /// Shows the logo.
  void ShowLogo();
  /// Shows the online payment site's picture.
  void ShowPayment();
};

}  // namespace korvex::widgets

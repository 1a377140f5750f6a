#pragma once

#include "common/colour.h"
#include "widgets/clickable_label.h"

namespace korvex::widgets {

/// A caption the user clicks (a link to another calculator or a web page): the link pointer over
/// it, a click and a hover signal, and, where the window asks for them, its own colours for
/// the mouse over it and away from it.
class LinkLabel : public ClickableLabel {
  Q_OBJECT
 public:
  LinkLabel(const QString& text, QWidget* parent);

  /// Shows the caption in `hot` while the mouse moves over it, and in `cold` from now on and
  /// after each `ShowCold`.
  void SetHoverColours(const Colour& hot, const Colour& cold);

  /// Back to the colour away from the mouse: the window calls it when the mouse reaches its
  /// background.
  void ShowCold();

 private:
  Colour hot_;
  Colour cold_;
  bool hover_colours_ = false;
};

}  // namespace korvex::widgets

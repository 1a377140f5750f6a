#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "common/colour.h"

namespace korvex {

/// What widget a control is.
enum class WidgetKind {
  Label,     ///< a caption
  Link,      ///< a caption the user clicks, under the link pointer
  CheckBox,  ///< a caption with a tick box
  Button,
  TextBox,   ///< a one-line text box
  TextArea,  ///< a multi-line, read-only text box that shows `caption` line by line
  Combo,     ///< a drop-down list of `items`
  Tabs,      ///< a strip of tabs captioned by `items`, the first chosen
  Picture,   ///< a picture the user clicks
  Outline,   ///< a rectangle outline drawn in the text colour
  Fill,      ///< a rectangle filled with the back colour
  Frame,     ///< a framed page that holds other controls
};

/// Where a control's text stands across it.
enum class TextAlign { Left, Centre, Right };

/// What becomes of the mouse over a control, besides what the widget itself does with it.
enum class MouseUse {
  Usual,    ///< what the widget leaves goes on to the control or window behind
  Through,  ///< the mouse does not see it: presses and moves land on what lies behind
  Kept,     ///< nothing reaches what lies behind, not even what the widget leaves
};

/// One control of a window, in a form every window's layout turns its own rows into and the
/// widget factory builds from: geometry in twips relative to its parent, texts, font, colours.
struct ControlDescription {
  WidgetKind kind = WidgetKind::Label;
  std::string_view name{};  ///< "" for a caption that nothing refers to
  int left = 0;
  int top = 0;
  int width = 0;   ///< 0: the width its text needs
  int height = 0;  ///< 0: the height its text or list needs
  std::string_view caption{};
  std::string_view tooltip{};
  std::span<const std::string_view> items{};  ///< a list's items, or the tabs' captions
  std::string_view font_family{};             ///< "" for the desktop's font
  double font_points = 0;
  bool bold = false;
  std::optional<Colour> color{};  ///< the text colour; none: the desktop's, and none recorded
  std::optional<Colour> back{};   ///< the background colour; none: the desktop's, none recorded
  std::optional<Colour> hover{};  ///< a link's colour while the mouse is over it
  TextAlign align = TextAlign::Left;
  bool word_wrap = false;     ///< a caption broken into lines at its width
  bool fit_caption = false;   ///< a one-line caption's font narrows until the caption fits
  bool read_only = false;     ///< a text box the user cannot type into
  bool framed = true;         ///< a text box with a border
  bool context_menu = true;   ///< a text box's menu on a right click
  bool scroll_bar = false;    ///< a text area's vertical scroll bar shows even when not needed
  bool takes_focus = true;    ///< a button takes the focus when clicked
  bool link_pointer = false;  ///< the link pointer over a picture
  int picture = 0;            ///< the ImgList picture a picture shows at load; -1 the logo, 0 none
  int chosen = 0;             ///< a list's item chosen at load; -1 none
  MouseUse mouse = MouseUse::Usual;
  bool enabled = true;
  bool visible = true;
};

}  // namespace korvex

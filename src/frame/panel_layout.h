#pragma once

#include <span>
#include <string_view>

#include "common/control_description.h"
#include "frame/layout_table.h"

namespace korvex::mainwindow {

/// What kind of widget a control of the information panel or the sponsor window is.
enum class PanelKind {
  Fill,     ///< a white rectangle behind the other controls
  Outline,  ///< a black rectangle outline
  Label,    ///< a caption
  Link,     ///< a caption the user clicks, with the link pointer
  Notes,    ///< a multi-line, read-only text box with a vertical scroll bar
  Notice,   ///< a multi-line, read-only text box without a scroll bar
  Picture,  ///< a picture the user clicks, with the link pointer
  Button,
};

/// One control of the information panel or the sponsor window: geometry in twips relative to its
/// window, caption, tooltip, font and text colour.
struct PanelControl {
  std::string_view name;
  PanelKind kind;
  int left, top, width, height;
  std::string_view caption;
  std::string_view tooltip;
  std::string_view font_family;
  double font_points;
  bool bold;
  Colour color;
  TextAlign align;
  bool visible;
};

/// The information panel's controls on the main window, back to front.
std::span<const PanelControl> InfoPanelLayout();

/// The sponsor window's size in twips: its client area, which every control fits into.
inline constexpr int kSponsorWidth = 8775;
inline constexpr int kSponsorHeight = 6855;
/// The sponsor window's caption.
inline constexpr std::string_view kSponsorCaption = "Korvex 感谢您的支持！";

/// The sponsor window's controls, back to front.
std::span<const PanelControl> SponsorWindowLayout();

/// The three boxes the panel's tab-like labels switch between, and their labels.
inline constexpr std::string_view kPanelBoxes[] = {"T_SM", "T_KJJ", "T_BQ"};
inline constexpr std::string_view kPanelBoxLabels[] = {"L_SM", "L_KJJ", "L_BQ"};

/// The colour of the label of the box shown, and of the other two once a label was clicked.
inline constexpr Colour kChosenLabelColour{"windowtext"};
inline constexpr Colour kOtherLabelColour{{}, 0, 0, 255};

}  // namespace korvex::mainwindow

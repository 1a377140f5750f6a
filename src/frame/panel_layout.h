#pragma once

#include <span>
#include <string_view>

#include "common/control_description.h"
#include "frame/layout_table.h"

namespace korvex::mainwindow {

/// The information panel's controls on the main window, back to front.
std::span<const ControlDescription> InfoPanelLayout();

/// The sponsor window's size in twips: its client area, which every control fits into.
inline constexpr int kSponsorWidth = 8775;
inline constexpr int kSponsorHeight = 6855;
/// The sponsor window's caption.
inline constexpr std::string_view kSponsorCaption = "Korvex 感谢您的支持！";

/// The sponsor window's controls, back to front.
std::span<const ControlDescription> SponsorWindowLayout();

/// The three boxes the panel's tab-like labels switch between, and their labels.
inline constexpr std::string_view kPanelBoxes[] = {"T_SM", "T_KJJ", "T_BQ"};
inline constexpr std::string_view kPanelBoxLabels[] = {"L_SM", "L_KJJ", "L_BQ"};

/// The colour of the label of the box shown, and of the other two once a label was clicked.
inline constexpr Colour kChosenLabelColour{"windowtext"};
inline constexpr Colour kOtherLabelColour{{}, 0, 0, 255};

}  // namespace korvex::mainwindow

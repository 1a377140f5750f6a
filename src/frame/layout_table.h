#pragma once

#include <span>
#include <string_view>

#include "common/control_description.h"

namespace korvex::mainwindow {

/// Sizes of the main window in twips.
inline constexpr int kNormalWidth = 8115;
inline constexpr int kPanelWidth = 11964;
inline constexpr int kNormalHeight = 5540;
inline constexpr int kMiniHeight = 1755;

/// Every control of the main window outside the information panel, back to front.
std::span<const ControlDescription> MainWindowLayout();

/// What `T_Show` keeps in both layouts: its left edge, width and bold font.
inline constexpr int kDisplayLeft = 180;
inline constexpr int kDisplayWidth = 7755;
inline constexpr std::string_view kDisplayFont = "Verdana";
inline constexpr bool kDisplayBold = true;

/// `T_Show`'s top, height and font size in the two-row layout and the one-row layout.
struct DisplayRow {
  int top;
  int height;
  double font_points;
};
inline constexpr DisplayRow kOneRowDisplay{375, 870, 36};
inline constexpr DisplayRow kTwoRowDisplay{660, 550, 26};

/// The items of the two drop-down lists.
inline constexpr std::string_view kCutItemList[] = {"不作处理", "直接舍去", "四舍五入"};
inline constexpr std::string_view kDotItemList[] = {"0", "1", "2", "3", "4"};

}  // namespace korvex::mainwindow

#pragma once

#include <span>
#include <string_view>

#include "common/control_description.h"

namespace korvex::expression {

/// Sizes of the expression window in twips: the inner area its controls fill and the outer
/// frame it is held at.
inline constexpr int kInnerWidth = 6615;
inline constexpr int kInnerHeight = 4815;
inline constexpr int kOuterWidth = 6855;
inline constexpr int kOuterHeight = 5385;

/// The controls above and below the pad, back to front.
std::span<const ControlDescription> ExpressionWindowLayout();

/// What a pad button does to `T_BDS`.
enum class PadAction { Insert, ClearAll };

/// One of the pad's 24 buttons.
struct PadKey {
  std::string_view name;
  int left, top;
  std::string_view caption;
  std::string_view tooltip;
  double font_points;  ///< always "Verdana"
  PadAction action;
  std::string_view inserts;  ///< what `Insert` puts at the caret
};

/// Every pad button's size in twips.
inline constexpr int kPadKeyWidth = 855;
inline constexpr int kPadKeyHeight = 615;
/// The pad buttons' font family.
inline constexpr std::string_view kPadFont = "Verdana";

/// The pad, row by row from the top left.
std::span<const PadKey> PadLayout();

}  // namespace korvex::expression

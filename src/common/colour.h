#pragma once

#include <string_view>

namespace korvex {

/// A colour of a control as a layout gives it: a system colour by its name, or red, green and
/// blue.
struct Colour {
  std::string_view system;  ///< "buttontext", "buttonface", ... or empty for the RGB below
  int red = 0;
  int green = 0;
  int blue = 0;
};

/// Colours that the layouts of several windows use.
inline constexpr Colour kWindowTextColour{"windowtext"};
inline constexpr Colour kButtonTextColour{"buttontext"};
inline constexpr Colour kButtonFaceColour{"buttonface"};
inline constexpr Colour kBlackColour{{}, 0, 0, 0};
inline constexpr Colour kWhiteColour{{}, 255, 255, 255};
inline constexpr Colour kRedColour{{}, 255, 0, 0};
inline constexpr Colour kDarkBlueColour{{}, 0, 0, 192};

}  // namespace korvex

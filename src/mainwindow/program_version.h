#pragma once

#include <string_view>

namespace korvex {

/// The program's title, as captions, the icon tip and the information panel show it.
inline constexpr std::string_view kProgramTitle = "Korvex 桌面计算器";
/// The program's version: major, minor and revision.
inline constexpr int kVersionMajor = 5;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 232;

}  // namespace korvex

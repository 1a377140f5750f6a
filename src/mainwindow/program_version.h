#pragma once

#include <string_view>

namespace korvex {

/// The program's title, as captions, the icon tip and the information panel show it.
inline constexpr std::string_view kProgramTitle = "Korvex 桌面计算器";
/// The program's version: major, minor and revision (the build's project version).
inline constexpr int kVersionMajor = KORVEX_VERSION_MAJOR;
inline constexpr int kVersionMinor = KORVEX_VERSION_MINOR;
inline constexpr int kVersionRevision = KORVEX_VERSION_REVISION;

}  // namespace korvex

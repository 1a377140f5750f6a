#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvex {

/// Reads one environment variable; null when it is not set.
using EnvironmentReader = std::function<const char*(const char*)>;

/// Where the windowing system would look for a display: the platform chosen (`-platform` or
/// QT_QPA_PLATFORM, "" for the default) and the display names it would use.
struct DisplaySetting {
  std::string platform;
  std::string x11_display;      ///< `-display` or DISPLAY
  std::string wayland_display;  ///< WAYLAND_DISPLAY, or WAYLAND_SOCKET when that is set
};

/// The display setting of a start with these arguments and this environment.
DisplaySetting ReadDisplaySetting(const std::vector<std::string_view>& arguments,
                                  const EnvironmentReader& environment);

/// One line for standard error when no platform the start would try has a display to show
/// windows on; "" when there is one, or when the platform needs none (offscreen).
std::string MissingDisplayLine(const DisplaySetting& setting);

/// One line for standard error when the windowing system could not be started although a
/// display is named: the display is gone, or refuses the program.
std::string UnreachableDisplayLine(const DisplaySetting& setting);

}  // namespace korvex

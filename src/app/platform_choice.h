#pragma once

#include <string>
#include <string_view>

namespace korvex {

/// The environment variables that decide which window system the program talks to; null for a
/// variable that is not set.
struct SessionEnvironment {
  const char* qt_qpa_platform = nullptr;  ///< QT_QPA_PLATFORM, the user's own choice
  const char* wayland_display = nullptr;  ///< WAYLAND_DISPLAY
  const char* display = nullptr;          ///< DISPLAY: an X server, XWayland in a Wayland session
  const char* session_type = nullptr;     ///< XDG_SESSION_TYPE
};

/// The process's own values of those variables.
SessionEnvironment ReadSessionEnvironment();

/// The Qt platforms to try, in order and separated by ";", or "" to leave the choice to the user
/// or to Qt. In a Wayland session with an X server at hand the program runs on X11, where it can
/// place its window, keep it on top and slide it behind the screen edges.
std::string ChoosePlatform(const SessionEnvironment& environment);

/// The line the program writes on standard error when it runs on platform `platform_name`, or ""
/// when the window can be placed there.
std::string_view PlatformNote(std::string_view platform_name);

}  // namespace korvex

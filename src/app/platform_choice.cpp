#include "app/platform_choice.h"

#include <cstdlib>

namespace korvex {
namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

SessionEnvironment ReadSessionEnvironment() {
  return {std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"),
          std::getenv("XDG_SESSION_TYPE")};
}

std::string ChoosePlatform(const SessionEnvironment& environment) {
  if (IsSet(environment.qt_qpa_platform)) return {};
  const bool wayland = IsSet(environment.wayland_display) ||
                       std::string_view(IsSet(environment.session_type) ? environment.session_type
                                                                        : "") == "wayland";
  if (!wayland) return {};
  // Wayland lets no program place its windows or keep them on top; XWayland does. Should the X
  // server not answer, Wayland is still better than no window.
  if (IsSet(environment.display)) return "xcb;wayland";
  return "wayland";
}

std::string_view PlatformNote(std::string_view platform_name) {
  if (platform_name.substr(0, 7) != "wayland") return {};
  return "korvex: on Wayland a program can neither place its window nor learn where it stands, so "
         "the calculator does not dock or slide away at the screen edges; with an X server "
         "(XWayland, DISPLAY set) it does";
}

}  // namespace korvex

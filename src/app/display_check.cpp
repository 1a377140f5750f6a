/*
 * Decides, before the windowing system starts, whether there is a display to show windows on, and
 * words the error lines for standard error. ReadDisplaySetting takes the platform and display
 * names from command-line options first and the environment second. MissingDisplayLine walks the
 * platform list to see which kind of display is needed and whether one is named.
 * UnreachableDisplayLine lists the names that were set when a named display still could not be
 * reached.
 */
#include "app/display_check.h"

namespace korvex {
namespace {

std::string Read(const EnvironmentReader& environment, const char* name) {
  const char* value = environment(name);
  // An unset variable reads as empty, the same as one set to an empty value.
  return value == nullptr ? std::string() : std::string(value);
}

// The value after a windowing-system option of the command line ("-platform xcb"; the toolkit
// takes one or two dashes); "" when the option is not there.
std::string OptionValue(const std::vector<std::string_view>& arguments, std::string_view name) {
  std::string found;
  // The loop stops one short of the end so every match has a value after it; an option in last
  // place is ignored. The loop does not break, so the last occurrence wins, and "--display :1" and
  // "-display :1" both match.
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    std::string_view a = arguments[i];
    if (a.starts_with("--")) a.remove_prefix(1);
    if (a.starts_with('-') && a.substr(1) == name) found = std::string(arguments[i + 1]);
  }
  return found;
}

enum class Need { X11, Wayland, XOrWayland, Nothing };

Need NeedOf(std::string_view platform) {
  // "xcb:option=value" names the platform before the colon.
  platform = platform.substr(0, platform.find(':'));
  // An empty platform is the default, which may use either kind of display.
  if (platform.empty()) return Need::XOrWayland;
  if (platform == "xcb") return Need::X11;
  if (platform.starts_with("wayland")) return Need::Wayland;
  return Need::Nothing;  // offscreen, minimal, vnc, eglfs, linuxfb: no display server to reach
}

}  // namespace

std::string UnreachableDisplayLine(const DisplaySetting& setting) {
  std::string named;
  if (!setting.x11_display.empty()) named = "DISPLAY=" + setting.x11_display;
  if (!setting.wayland_display.empty()) {
    // Names are joined by a full-width comma; with nothing set, the parentheses stay empty.
    if (!named.empty()) named += "，";
    named += "WAYLAND_DISPLAY=" + setting.wayland_display;
  }
  if (!setting.platform.empty()) {
    if (!named.empty()) named += "，";
    named += "平台 " + setting.platform;
  }
  return "korvex: 无法连接图形显示（" + named + "），无法打开窗口\n";
}

DisplaySetting ReadDisplaySetting(const std::vector<std::string_view>& arguments,
                                  const EnvironmentReader& environment) {
  DisplaySetting setting;
  setting.platform = OptionValue(arguments, "platform");
  if (setting.platform.empty()) setting.platform = Read(environment, "QT_QPA_PLATFORM");
  setting.x11_display = OptionValue(arguments, "display");
  if (setting.x11_display.empty()) setting.x11_display = Read(environment, "DISPLAY");
  // WAYLAND_SOCKET is read only when WAYLAND_DISPLAY is empty.
  setting.wayland_display = Read(environment, "WAYLAND_DISPLAY");
  if (setting.wayland_display.empty())
    setting.wayland_display = Read(environment, "WAYLAND_SOCKET");
  return setting;
}

std::string MissingDisplayLine(const DisplaySetting& setting) {
  // A list "wayland;xcb" is tried in order: one platform with a display is enough.
  bool wants_x11 = false;
  bool wants_wayland = false;
  std::string_view list = setting.platform;
  while (true) {
    const std::size_t end = list.find(';');
    // Any entry that needs no display ends the check with no line, even after entries that needed
    // one. Example: "xcb;offscreen" returns "" whatever DISPLAY holds, and an empty entry, as in
    // "xcb;", counts as the default.
    switch (NeedOf(list.substr(0, end))) {
      case Need::Nothing:
        return "";
      case Need::X11:
        wants_x11 = true;
        break;
      case Need::Wayland:
        wants_wayland = true;
        break;
      case Need::XOrWayland:
        wants_x11 = wants_wayland = true;
        break;
    }
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  // Example: with "wayland;xcb" and only DISPLAY set, both kinds are wanted and X11 is named, so
  // no line is returned.
  if ((wants_x11 && !setting.x11_display.empty()) ||
      (wants_wayland && !setting.wayland_display.empty()))
    return "";
  // The line names both variables when either kind would do, and otherwise only the one the
  // platforms need.
  const std::string unset = wants_x11 && wants_wayland ? "DISPLAY 和 WAYLAND_DISPLAY 均"
                            : wants_x11                ? "DISPLAY "
                                                       : "WAYLAND_DISPLAY ";
  return "korvex: 没有可用的图形显示（" + unset + "未设置），无法打开窗口\n";
}

}  // namespace korvex

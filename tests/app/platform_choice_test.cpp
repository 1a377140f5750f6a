// Which window system the program asks Qt for, from the session's environment, and the note it
// leaves where the window cannot be placed.
#include "app/platform_choice.h"

#include <gtest/gtest.h>

namespace korvex {
namespace {

// Each environment gives, in order, the user's own platform choice, the Wayland display, the X
// display and the session type; nullptr stands for an unset value.
TEST(ChoosePlatform, RunsOnX11InAWaylandSessionWithAnXServer) {
  const struct {
    const char* name;
    SessionEnvironment environment;
    const char* platform;
  } cases[] = {
      {"Wayland with XWayland", {nullptr, "wayland-0", ":0", "wayland"}, "xcb;wayland"},
      {"Wayland display alone names the session",
       {nullptr, "wayland-0", ":1", nullptr},
       "xcb;wayland"},
      {"session type alone names the session", {nullptr, nullptr, ":0", "wayland"}, "xcb;wayland"},
      {"Wayland without an X server", {nullptr, "wayland-0", nullptr, "wayland"}, "wayland"},
      {"an empty DISPLAY is no X server", {nullptr, "wayland-0", "", "wayland"}, "wayland"},
      {"X11 session: Qt's own choice", {nullptr, nullptr, ":0", "x11"}, ""},
      {"X11 session with a stray Wayland type", {nullptr, "", ":0", "x11"}, ""},
      {"nothing at all: Qt's own choice and message", {nullptr, nullptr, nullptr, nullptr}, ""},
      {"the user's choice stands", {"wayland", "wayland-0", ":0", "wayland"}, ""},
      {"the user's offscreen stands", {"offscreen", "wayland-0", ":0", "wayland"}, ""},
      {"an empty choice is none", {"", "wayland-0", ":0", "wayland"}, "xcb;wayland"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty result leaves the choice to Qt; "xcb;wayland" asks for xcb first, with wayland as
    // the fallback.
    EXPECT_EQ(ChoosePlatform(c.environment), c.platform);
  }
}

// Both "wayland" and "wayland-egl" get a note, the first one mentioning docking; the other
// platforms get none.
TEST(PlatformNote, ExplainsOnlyOnWayland) {
  EXPECT_NE(PlatformNote("wayland").find("dock"), std::string_view::npos);
  EXPECT_FALSE(PlatformNote("wayland-egl").empty());
  for (const char* platform : {"xcb", "offscreen", ""}) EXPECT_TRUE(PlatformNote(platform).empty());
}

}  // namespace
}  // namespace korvex

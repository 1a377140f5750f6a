#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "soak/key_event.h"

namespace korvex::soak {

/// A window the driver soak works, each list space-separated: the controls a click reaches, the
/// text boxes `set` types into, and the lists, check boxes and tab strips `set` chooses in, each
/// as NAME:ITEM,ITEM (a leading "," for an empty item).
struct SoakWindow {
  std::string_view name;
  std::string_view clicks;
  std::string_view texts;
  std::string_view choices;
};

/// Every window of the program the soak knows; a new window is one more row.
extern const std::vector<SoakWindow> kSoakWindows;

/// A command line of the program to start a sequence with, accepted or refused.
std::string RandomCommandLine(Rng& rng);

/// A random driver command, mostly for one of `shown_windows` (names as `windows` prints them,
/// hidden ones marked "(hidden)"); never a line feed inside.
std::string RandomDriverCommand(Rng& rng, const std::vector<std::string>& loaded_windows);

/// True when `command` asks the program to end: the exit button, Alt+F4, or the close box of a
/// calculator window.
bool AsksForExit(std::string_view command);

}  // namespace korvex::soak

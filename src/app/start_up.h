#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/display_check.h"
#include "common/message_box.h"
#include "common/program_values.h"

namespace korvex {

/// Loads the calculator windows; implemented by the program's window manager.
class WindowOpener {
 public:
  virtual ~WindowOpener() = default;
  /// Loads and shows the given calculator window.
  virtual void Open(StartWindow window) = 0;
};

/// The program's start: sets the program-wide values, checks the command line, and either shows
/// its error box (returning false) or opens the first window (returning true).
bool StartProgram(ProgramValues& values, std::string_view command_line, MessageBox& box,
                  WindowOpener& opener);

/// What the program answers before it reaches the windowing system: `--help`, `-h` or
/// `--version` alone on `out` (status 0), or a missing display in one line on `err` (status 1).
/// Nothing when the start goes on.
std::optional<int> AnswerBeforeWindows(const std::vector<std::string_view>& arguments,
                                       const EnvironmentReader& environment, std::ostream& out,
                                       std::ostream& err);

}  // namespace korvex

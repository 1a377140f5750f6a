#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "app/program.h"
#include "app/qt_platform_services.h"
#include "driver/command_table.h"
#include "driver/window_commands.h"
#include "tests/support/recording_services.h"
#include "tests/support/recording_tray.h"

namespace korvex::driver {

/// Runs the program on recording services and answers a script's commands, one line each.
class Driver {
 public:
  /// Starts the program with this command line at once.
  explicit Driver(std::string_view command_line);

  /// Carries out one script line, writing a query's one-line answer to `out`.
  void Execute(std::string_view line, std::ostream& out);

 private:
  /// The answer of one command, nullopt for one that prints nothing.
  std::optional<std::string> Run(std::string_view name, std::string_view rest);
  std::string Query(Command command, std::string_view rest);
  std::optional<std::string> Setting(Command command, std::string_view rest);
  std::string Variable(std::string_view name) const;

  recording::RecordingMessageBox message_box_;
  recording::RecordingClipPlayer clip_player_;
  recording::RecordingLinks links_;
  recording::ScriptClock clock_;
  recording::ScriptScreen screen_;
  // The process's own clipboard: another program's text is played by the script.
  QtClipboard clipboard_;
  recording::RecordingTray tray_;
  Program program_;
  WindowCommands windows_;
};

}  // namespace korvex::driver

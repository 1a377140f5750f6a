#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/program.h"
#include "driver/command_table.h"
#include "tests/support/recording_tray.h"

class QString;
class QWidget;

namespace korvex::driver {

/// The script commands that act on the loaded windows' real widgets, or ask them.
class WindowCommands {
 public:
  WindowCommands(Program& program, recording::RecordingTray& tray)
      : program_(program), tray_(tray) {}

  /// Carries out a user's action on the windows: nullopt, or the error that stopped it.
  std::optional<std::string> Act(Command command, std::string_view rest);
  /// The answer of a question about the windows.
  std::string Query(Command command, std::string_view rest) const;

 private:
  std::optional<std::string> Carry(Command command, std::string_view rest);
  std::optional<std::string> Set(QWidget& widget, std::string_view name, const QString& text);
  std::optional<std::string> Resize(std::string_view size);
  std::optional<std::string> Drag(std::string_view place);
  std::optional<std::string> Select(QWidget& widget, std::string_view name, std::string_view range);
  std::string Get(std::string_view what) const;
  QWidget* Find(std::string_view name) const;
  QWidget* ActiveWindow() const;

  Program& program_;
  recording::RecordingTray& tray_;
};

}  // namespace korvex::driver

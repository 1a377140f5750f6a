#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace korvex::driver {

/// Every command a script can give.
enum class Command {
  Echo,
  Message,
  Url,
  Clips,
  Running,
  Windows,
  Var,
  NumText,
  Eval,
  Decimal,
  Today,
  Screen,
  Click,
  Key,
  Hold,
  Set,
  Select,
  Focus,
  Hover,
  Resize,
  Restore,
  Close,
  Tick,
  Clipboard,
  Drag,
  Get,
  Focused,
  GetClip,
  Tray,
};

/// What a command does with the program and what it prints.
enum class CommandKind {
  Query,         ///< prints one line; needs no window
  Setting,       ///< sets what the recording services report; prints only an error
  WindowQuery,   ///< prints one line about the loaded windows
  WindowAction,  ///< acts on the loaded windows like a user; prints only an error
};

/// One row of the command table.
struct CommandRow {
  std::string_view name;  ///< the word a script line starts with
  Command command;
  CommandKind kind;
  /// How often the driver soak draws the command against the others (0: never).
  int soak_weight;
};

/// The driver's commands, read by the driver to dispatch and by the driver soak to draw.
inline constexpr std::array<CommandRow, 29> kCommandTable{{
    {"echo", Command::Echo, CommandKind::Query, 8},
    {"message", Command::Message, CommandKind::Query, 2},
    {"url", Command::Url, CommandKind::Query, 1},
    {"clips", Command::Clips, CommandKind::Query, 2},
    {"running", Command::Running, CommandKind::Query, 2},
    {"windows", Command::Windows, CommandKind::Query, 2},
    {"var", Command::Var, CommandKind::Query, 8},
    {"numtext", Command::NumText, CommandKind::Query, 1},
    {"eval", Command::Eval, CommandKind::Query, 1},
    {"decimal", Command::Decimal, CommandKind::Query, 1},
    {"today", Command::Today, CommandKind::Setting, 5},
    {"screen", Command::Screen, CommandKind::Setting, 5},
    {"click", Command::Click, CommandKind::WindowAction, 330},
    {"key", Command::Key, CommandKind::WindowAction, 200},
    {"hold", Command::Hold, CommandKind::WindowAction, 10},
    {"set", Command::Set, CommandKind::WindowAction, 130},
    {"select", Command::Select, CommandKind::WindowAction, 10},
    {"focus", Command::Focus, CommandKind::WindowAction, 15},
    {"hover", Command::Hover, CommandKind::WindowAction, 30},
    {"resize", Command::Resize, CommandKind::WindowAction, 10},
    {"restore", Command::Restore, CommandKind::WindowAction, 5},
    {"close", Command::Close, CommandKind::WindowAction, 10},
    {"tick", Command::Tick, CommandKind::WindowAction, 80},
    {"clipboard", Command::Clipboard, CommandKind::WindowAction, 50},
    {"drag", Command::Drag, CommandKind::WindowAction, 10},
    {"get", Command::Get, CommandKind::WindowQuery, 60},
    {"focused", Command::Focused, CommandKind::WindowQuery, 2},
    {"getclip", Command::GetClip, CommandKind::WindowQuery, 1},
    {"tray", Command::Tray, CommandKind::WindowQuery, 2},
}};

/// The row of the command named `name`, if there is one.
constexpr std::optional<CommandRow> FindCommand(std::string_view name) {
  for (const CommandRow& row : kCommandTable)
    if (row.name == name) return row;
  return std::nullopt;
}

}  // namespace korvex::driver

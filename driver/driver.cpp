/*
 * Builds the program on recording services, starts it, and answers script lines one at a time.
 * Execute cleans a line and splits off its first word, and Run looks that word up in kCommandTable
 * and dispatches by kind. Queries and settings are handled here. Window queries and actions go to
 * WindowCommands, and only while the program runs. A command's answer is written as one line, and
 * a nullopt answer writes nothing.
 */
#include "driver.h"

#include <QCoreApplication>

#include "driver/command_table.h"
#include "driver/decimal_command.h"
#include "driver/script_text.h"
#include "expression/eval_query.h"
#include "standard/state_query.h"

namespace korvex::driver {
namespace {

// The pointers refer to Driver members that are declared before program_, so they are constructed
// before it and destroyed after it.
PlatformServices MakeServices(MessageBox* box, ClipPlayer* clips, DesktopLinks* links, Clock* clock,
                              Screen* screen, Clipboard* clipboard, mainwindow::TrayIcon* tray) {
  PlatformServices s;
  s.clipboard = clipboard;
  s.tray = tray;
  // Scripts say when time passes: `tick` fires the timers.
  s.live_timers = false;
  s.message_box = box;
  s.clip_player = clips;
  s.desktop_links = links;
  s.clock = clock;
  s.screen = screen;
  return s;
}

// How boolean program values are spelled in `var` answers.
std::string Bool(bool value) { return value ? "True" : "False"; }

}  // namespace

Driver::Driver(std::string_view command_line)
    : program_(MakeServices(&message_box_, &clip_player_, &links_, &clock_, &screen_, &clipboard_,
                            &tray_)),
      windows_(program_, tray_) {
  program_.Start(command_line);
  // Lets Qt deliver what the start posted before the first script line runs.
  QCoreApplication::processEvents();
}

void Driver::Execute(std::string_view line, std::ostream& out) {
  // Drops one trailing carriage return, so a script with CRLF line ends reads the same: "echo a\r"
  // answers "a".
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.empty() || line.front() == '#') return;
  const auto [command, rest] = SplitWord(line);
  const std::optional<std::string> answer = Run(command, rest);
  // A nullopt answer prints nothing, not even an empty line.
  if (answer) out << *answer << '\n';
}

std::optional<std::string> Driver::Run(std::string_view name, std::string_view rest) {
  const std::optional<CommandRow> row = FindCommand(name);
  if (!row) return "error: unknown command " + std::string(name);
  // Window kinds check first that the program still runs: once it has stopped, "get x" answers
  // "error: no window" without looking for the control.
  switch (row->kind) {
    case CommandKind::Query:
      return Query(row->command, rest);
    case CommandKind::Setting:
      return Setting(row->command, rest);
    case CommandKind::WindowQuery:
      if (!program_.Running()) return "error: no window";
      return windows_.Query(row->command, rest);
    case CommandKind::WindowAction:
      if (!program_.Running()) return "error: no window";
      return windows_.Act(row->command, rest);
  }
  // Reached only if the row's kind matched no case above.
  return std::nullopt;
}

std::string Driver::Query(Command command, std::string_view rest) {
  switch (command) {
    case Command::Echo:
      return Escape(Unescape(rest));
    case Command::Message:
      return Escape(message_box_.TakeOldest());
    case Command::Url:
      return Escape(links_.TakeOldest());
    case Command::Clips:
      return clip_player_.TakeAll();
    case Command::Running:
      return program_.Running() ? "yes" : "no";
    case Command::Windows: {
      std::string out;
      for (const std::string& name : program_.LoadedWindows())
        out += (out.empty() ? "" : " ") + name;
      return out;
    }
    case Command::Var:
      return Variable(rest);
    case Command::NumText:
      return NumberTextCommand(rest);
    case Command::Eval:
      return expression::EvalQuery(Unescape(rest));
    case Command::Decimal: {
      // Rest "x 1 2" splits into op "x", a "1" and b "2".
      const auto [op, operands] = SplitWord(rest);
      const auto [a, b] = SplitWord(operands);
      return DecimalCommand(op, a, b);
    }
    default:
      // Run hands over only the rows of kind Query.
      break;
  }
  return {};
}

std::optional<std::string> Driver::Setting(Command command, std::string_view rest) {
  const auto [first, second] = SplitWord(rest);
  int a = 0;
  int b = 0;
  // Both numbers are parsed before either is stored, so a bad line changes nothing. std::stoi
  // accepts trailing text after the digits, so "12abc" reads as 12.
  try {
    a = std::stoi(std::string(first));
    b = std::stoi(std::string(second));
  } catch (const std::exception&) {
    return command == Command::Today ? "error: today takes a year and a month"
                                     : "error: screen takes a width and a height in twips";
  }
  if (command == Command::Today)
    clock_.Set({a, b});
  else
    screen_.Set(a, b);
  return std::nullopt;
}

std::string Driver::Variable(std::string_view name) const {
  const ProgramValues& m = program_.values();
  const standard::StandardCalculator& calc = program_.standard();
  // The calculator's state variables come first; the program values below are read only when
  // ReadVariable knows no such name.
  if (auto value = standard::ReadVariable(calc.state(), calc.controls(), m, name))
    return Escape(*value);
  if (name == "CommandOptions") return Escape(m.CommandOptions);
  if (name == "StartMode") return std::to_string(m.StartMode);
  if (name == "StartDecimals") return std::to_string(m.StartDecimals);
  if (name == "HistoryLine") return Escape(m.HistoryLine);
  if (name == "MaxDisplayLen") return std::to_string(m.MaxDisplayLen);
  if (name == "KeepHistoryWindow") return Bool(m.KeepHistoryWindow);
  return "error: no variable " + std::string(name);
}

}  // namespace korvex::driver

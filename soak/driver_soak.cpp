/*
 * Runs one random soak sequence against a korvex-driver process and judges how it went. Sequence
 * draws a command line from the seed's Rng and starts the driver on it, with its standard error
 * going to a file. Run then calls Exchange for each command, which sends the command, the
 * `running` and `windows` queries and an echo mark, and leaves the answers in output_, running_
 * and windows_. Run reads those members to pick the next command and to check the state. End
 * closes the driver's input and reads the error file for a sanitizer report and the exit status.
 */
#include "soak/driver_soak.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "soak/driver_process.h"
#include "soak/driver_script.h"
#include "soak/key_event.h"

namespace korvex::soak {
namespace {

// Generous: a sanitizer build evaluates a megabyte expression well within it.
constexpr int kAnswerTimeoutMs = 60000;

// Splits on any whitespace, so "/f2 /ac" gives two arguments and an empty command line gives none;
// the `windows` answer is split the same way.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The lines a sanitizer starts its report with.
bool HasSanitizerReport(const std::string& errors) {
  // Any one of these marks anywhere in the error file counts as a report, so a lone "SUMMARY: "
  // line is enough to fail the sequence.
  for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer",
                           "WARNING: ThreadSanitizer", "runtime error:", "SUMMARY: "})
    if (errors.find(mark) != std::string::npos) return true;
  return false;
}

class Sequence {
 public:
  // Members are initialized in declaration order, which this list relies on: rng_ is seeded before
  // command_line_ draws from it, and error_file_ and command_line_ are built before process_ uses
  // them. The file name holds only the soak's pid, so every sequence in one soak uses the same
  // path.
  Sequence(const std::string& driver, std::uint64_t seed, std::ostream* replay)
      : seed_(seed),
        rng_(seed),
        transcript_(replay),
        error_file_((std::filesystem::temp_directory_path() /
                     ("korvex-driver-soak-" + std::to_string(getpid()) + ".err"))
                        .string()),
        command_line_(RandomCommandLine(rng_)),
        process_(driver, Words(command_line_), error_file_) {}
  ~Sequence() { std::filesystem::remove(error_file_); }

  std::optional<SequenceFailure> Run(std::size_t max_length, DriverSoakFigures& figures);

 private:
  // Sends `command`, then asks `running` and `windows`; false when the driver gave no answer.
  bool Exchange(const std::string& command, std::size_t number);
  std::optional<SequenceFailure> Fail(std::size_t number, const std::string& command,
                                      const std::string& reason) {
    return SequenceFailure{seed_, number, command, reason};
  }
  std::optional<SequenceFailure> End(std::size_t number, const std::string& command);
  // The driver gave no answer: its end says more (a signal, a sanitizer's report) when it died.
  std::optional<SequenceFailure> Silent(std::size_t number, const std::string& command) {
    const auto ended = End(number, command);
    return ended ? ended : Fail(number, command, why_silent_);
  }

  std::uint64_t seed_;
  Rng rng_;
  std::ostream* transcript_;
  std::string error_file_;
  std::string command_line_;
  DriverProcess process_;
  // The answers to the last exchange.
  std::vector<std::string> output_;
  std::string running_;
  std::vector<std::string> windows_;
  std::string why_silent_;
};

// The echo of the mark closes the answers. For number 3 the driver prints "soak-mark-3", and every
// line before it belongs to the command or to the two queries. An empty command is not sent, so
// only the queries are answered.
bool Sequence::Exchange(const std::string& command, std::size_t number) {
  const std::string mark = "soak-mark-" + std::to_string(number);
  // Commands are written bare and answers behind "# ", so the transcript can be fed back to the
  // driver as a script.
  if (transcript_ && !command.empty()) *transcript_ << command << "\n";
  for (const std::string& line :
       {command, std::string("running"), std::string("windows"), "echo " + mark}) {
    if (!line.empty() && !process_.Send(line)) {
      why_silent_ = "the driver stopped reading its input";
      return false;
    }
  }
  std::vector<std::string> lines;
  for (;;) {
    bool timed_out = false;
    std::optional<std::string> line = process_.ReadLine(kAnswerTimeoutMs, timed_out);
    if (!line) {
      why_silent_ = timed_out ? "no answer within a minute" : "the driver's output ended";
      return false;
    }
    if (*line == mark) break;
    lines.push_back(*line);
  }
  if (lines.size() < 2) {
    why_silent_ = "fewer answers than queries";
    return false;
  }
  // The last line answers `windows` and the one before it answers `running`; the rest is the
  // command's output. For example, {"42", "yes", "Ruvadavo History"} gives output_ {"42"},
  // running_ "yes" and windows_ {"Ruvadavo", "History"}.
  windows_ = Words(lines.back());
  running_ = lines[lines.size() - 2];
  output_.assign(lines.begin(), lines.end() - 2);
  if (transcript_)
    for (const std::string& answer : output_) *transcript_ << "# " << answer << "\n";
  return true;
}

std::optional<SequenceFailure> Sequence::End(std::size_t number, const std::string& command) {
  // A driver that had to be killed gives -1, which is not 0 and so is reported through
  // DescribeStatus. A sanitizer report takes precedence over the status, and both quote at most
  // the first 4000 bytes of the errors.
  const int status = process_.Finish(kAnswerTimeoutMs);
  std::ifstream errors_in(error_file_);
  const std::string errors((std::istreambuf_iterator<char>(errors_in)),
                           std::istreambuf_iterator<char>());
  if (HasSanitizerReport(errors))
    return Fail(number, command, "a sanitizer reported:\n" + errors.substr(0, 4000));
  if (status != 0)
    return Fail(number, command,
                "the driver ended with " + DescribeStatus(status) + "\n" + errors.substr(0, 4000));
  return std::nullopt;
}

std::optional<SequenceFailure> Sequence::Run(std::size_t max_length, DriverSoakFigures& figures) {
  ++figures.sequences;
  if (transcript_) *transcript_ << "# args: " << command_line_ << "\n";
  if (!process_.started()) return Fail(0, "", "korvex-driver could not be started");
  // This exchange sends only the queries, to learn whether the command line was accepted before
  // any command is drawn.
  if (!Exchange("", 0)) return Silent(0, "");
  if (running_ != "yes") {
    // Only a refused command line ends the run before the first command, and says why.
    ++figures.refused;
    if (!Exchange("message", 0) || output_.empty() || output_.front().empty())
      return Fail(0, "", "the run ended at the start without a message");
    return End(0, "");
  }

  // The length is drawn from 1 to max_length, and a max_length of 0 is treated as 1.
  const std::size_t length =
      std::uniform_int_distribution<std::size_t>(1, std::max<std::size_t>(max_length, 1))(rng_);
  for (std::size_t number = 1; number <= length; ++number) {
    const std::string command = RandomDriverCommand(rng_, windows_);
    const std::string calculator_before = windows_.empty() ? "" : windows_.front();
    ++figures.commands;
    if (!Exchange(command, number)) return Silent(number, command);
    if (running_ == "yes") {
      // The calculator window is loaded first, before the windows that belong to it.
      if (!windows_.empty() && windows_.front() != calculator_before) ++figures.switches;
      continue;
    }
    if (running_ != "no") return Fail(number, command, "running answered \"" + running_ + "\"");
    if (!AsksForExit(command))
      return Fail(number, command, "the run ended though no exit was asked for");
    if (!windows_.empty()) return Fail(number, command, "the run ended with windows still loaded");
    ++figures.exits;
    // After the end, window commands are refused and the rest still answers.
    if (!Exchange("get T_Show", number) || output_ != std::vector<std::string>{"error: no window"})
      return Fail(number, "get T_Show", "a window command after the end was not refused");
    // Each check is an exchange of its own, so output_ holds only that command's answer: exactly
    // one line for a variable.
    if (!Exchange("var HistoryLine", number) || output_.size() != 1)
      return Fail(number, "var HistoryLine", "a variable after the end gave no answer");
    return End(number, command);
  }
  // No exit was drawn, so the driver must still end with status 0 once its input is closed.
  return End(length, "(end of input)");
}

}  // namespace

// Each call builds a fresh Sequence with its own Rng and driver process. The same seed draws the
// same command line and, as long as the driver answers the same way, the same commands.
std::optional<SequenceFailure> RunDriverSequence(const std::string& driver, std::uint64_t seed,
                                                 std::size_t max_length, DriverSoakFigures& figures,
                                                 std::ostream* replay) {
  Sequence sequence(driver, seed, replay);
  return sequence.Run(max_length, figures);
}

}  // namespace korvex::soak

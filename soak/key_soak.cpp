/*
 * Drives one soak sequence. A seed picks a length and a stream of random events, and each event is
 * applied to a fresh rig's calculator and then checked against the rules. The first failure is
 * returned, and every event that passed is tallied into the figures. RunKeySequence records the
 * display, the limit and the length rule before each event, because both the check and the tally
 * compare against that earlier state. Report turns the tallies into a few lines of text.
 */
#include "soak/key_soak.h"

#include <algorithm>
#include <exception>

#include "common/utf8_text.h"
#include "soak/calculator_rules.h"
#include "soak/key_soak_rig.h"

namespace korvex::soak {
namespace {

// A negative MaxDisplayLen clamps to 0, so every non-empty display that is not a message then
// counts as past the limit.
std::size_t Limit(const standard::StandardCalculator& calc) {
  return static_cast<std::size_t>(std::max<int>(calc.values().MaxDisplayLen, 0));
}

void Count(const std::string& before, std::size_t limit_before, LengthRule rule,
           const standard::StandardCalculator& calc, KeySoakFigures& figures) {
  const std::string& display = calc.controls().display.text;
  ++figures.events;
  // Message displays are counted and skipped, so they never count as exponent forms or as past the
  // limit.
  if (IsCalculatorMessage(display)) {
    ++figures.messages;
    return;
  }
  if (display.find('E') != std::string::npos) ++figures.exponent_forms;
  const std::size_t length = utf8::Length(display);
  if (length <= Limit(calc)) return;
  ++figures.over_limit;
  // A changed display is credited to the rule of the event that changed it. An unchanged display
  // counts only when it fit the limit taken before the event, meaning the event lowered the limit
  // under it. Example: a 12-character display with a limit of 12 before and 10 after lands at
  // Unchanged.
  if (display != before)
    ++figures.took_past_limit[static_cast<std::size_t>(rule)];
  else if (length <= limit_before)
    ++figures.took_past_limit[static_cast<std::size_t>(LengthRule::Unchanged)];
}

}  // namespace

std::optional<SequenceFailure> RunKeySequence(std::uint64_t seed, std::size_t max_length,
                                              KeySoakFigures& figures, std::ostream* replay) {
  Rng rng(seed);
  // The length is drawn from 1 to max_length, with 0 treated as 1, so every sequence has at least
  // one event.
  const std::size_t length =
      std::uniform_int_distribution<std::size_t>(1, std::max<std::size_t>(max_length, 1))(rng);
  KeySoakRig rig;
  ++figures.sequences;
  for (std::size_t number = 1; number <= length; ++number) {
    const KeyEvent event = RandomKeyEvent(rng);
    const standard::StandardCalculator& calc = rig.calculator();
    const std::string before = calc.controls().display.text;
    const std::size_t limit_before = Limit(calc);
    // The rule is chosen before the event is applied, since applying the event changes the state
    // the rule is chosen from.
    const LengthRule rule = RuleFor(event, calc);
    std::optional<std::string> failure;
    try {
      rig.Apply(event);
      failure = CheckAfterEvent(before, rule, calc);
    } catch (const std::exception& error) {
      failure = std::string("threw: ") + error.what();
    } catch (...) {
      failure = "threw something that is no exception";
    }
    // The replay line is written before a failure returns, so a replay ends with the failing event
    // and the display it left.
    if (replay) {
      *replay << number << "\t" << Describe(event) << "\t-> \"" << calc.controls().display.text
              << "\"\t" << calc.values().HistoryLine << "\n";
    }
    if (failure) return SequenceFailure{seed, number, Describe(event), *failure};
    // Only events that passed the check reach the figures.
    Count(before, limit_before, rule, calc, figures);
  }
  return std::nullopt;
}

std::string Report(const KeySoakFigures& f) {
  const auto& by = f.took_past_limit;
  const auto count = [&by](LengthRule rule) {
    return std::to_string(by[static_cast<std::size_t>(rule)]);
  };
  return "  after an event the display held a message " + std::to_string(f.messages) +
         " times, an exponent form " + std::to_string(f.exponent_forms) +
         " times, and was past the limit " + std::to_string(f.over_limit) +
         " times\n  taken past the limit by zeros, a point or a sign " + count(LengthRule::Grows) +
         " times, a recall " + count(LengthRule::Recall) + ", a result " +
         count(LengthRule::Result) + ", the total or a capture with separators " +
         count(LengthRule::WithinLimit) + ", a typed digit " + count(LengthRule::TypedDigit) +
         ", the two-row switch lowering the limit " + count(LengthRule::Unchanged) + "\n";
}

}  // namespace korvex::soak

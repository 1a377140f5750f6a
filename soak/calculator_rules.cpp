/*
 * Checks a standard calculator's state after each soak event. RuleFor maps the event to the
 * LengthRule of the control it acts on. CheckAfterEvent then checks the display's form and length
 * against the display text from before the event. It also checks the history line, grand total,
 * memory register, sign box, both lists and the display limit. Every check returns a sentence that
 * quotes the offending text, and the first failure wins.
 */
#include "soak/calculator_rules.h"

#include <algorithm>

#include "common/operator_signs.h"
#include "common/program_values.h"
#include "common/utf8_text.h"
#include "standard/number_reading.h"
#include "standard/operations.h"
#include "standard/state_query.h"

namespace korvex::soak {
namespace {

using standard::ControlId;

// The longest text of a decimal value: "-0." and 28 decimals.
constexpr std::size_t kLongestDecimalText = 31;

// Only ASCII digits count; separators and signs are handled by the callers.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Built piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about prepending to a string.
std::string Quoted(std::string_view text) {
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

LengthRule RuleForControl(ControlId control) {
  // The range test relies on Digit1 through Digit9 being consecutive in ControlId.
  if (control >= ControlId::Digit1 && control <= ControlId::Digit9) return LengthRule::TypedDigit;
  switch (control) {
    // These keys may put up to two characters past the limit, judged against the display before
    // them.
    case ControlId::Digit0:
    case ControlId::DoubleZero:
    case ControlId::DecimalPoint:
    case ControlId::ChangeSign:
    case ControlId::Backspace:
    case ControlId::ClearEntry:
    case ControlId::ClearAll:
    // Leaving the window and coming back loads it with an empty display.
    case ControlId::Exit:
    case ControlId::ExpressionCalculator:
    case ControlId::MortgageCalculator:
      return LengthRule::Grows;
    // These keys replace the display with a computed value, so its length depends on the
    // processing mode.
    case ControlId::Plus:
    case ControlId::Minus:
    case ControlId::Times:
    case ControlId::DividedBy:
    case ControlId::Equals:
    case ControlId::Percent:
    case ControlId::SquareRoot:
      return LengthRule::Result;
    case ControlId::MemoryRecall:
      return LengthRule::Recall;
    case ControlId::GrandTotal:
      return LengthRule::WithinLimit;
    // Every other control, such as the switches and the lists, must leave the number on the
    // display unchanged.
    default:
      return LengthRule::Unchanged;
  }
}

// An integer part as the separators show it: groups of three from the right behind a first group
// of one to three digits.
bool IsGrouped(std::string_view digits) {
  // An empty integer part, as in ".5", counts as grouped.
  if (digits.empty()) return true;
  std::size_t run = 0;
  // Walks from the right, counting digits since the last comma. For "1,234" the run reaches 3,
  // resets at the comma and ends at 1, which passes; "1234" fails at the fourth digit.
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it == ',') {
      if (run != 3) return false;
      run = 0;
    } else if (!IsDigit(*it) || ++run > 3) {
      return false;
    }
  }
  // A run of zero means the text starts with a comma, as in ",123".
  return run >= 1;
}

}  // namespace

bool IsCalculatorMessage(std::string_view display) {
  return display == standard::kDivideByZeroMessage || display == standard::kOverflowMessage;
}

// The state before the event does not affect the rule; only the event's kind, code and modifiers
// do.
LengthRule RuleFor(const KeyEvent& event, const standard::StandardCalculator&) {
  switch (event.kind) {
    case EventKind::Click:
      // For a click the event code is the ControlId value.
      return RuleForControl(static_cast<ControlId>(event.code));
    case EventKind::Type: {
      // A typed character that maps to no control shows nothing new.
      const auto control = standard::ControlForCharacter(event.code);
      return control ? RuleForControl(*control) : LengthRule::Unchanged;
    }
    case EventKind::Release: {
      // Only Ctrl+C has two rows, and neither of them shows anything new.
      const standard::ReleaseTargets targets =
          standard::ControlsForRelease(event.code, event.modifiers);
      // The first row decides the rule.
      return targets.count == 0 ? LengthRule::Unchanged : RuleForControl(targets.controls[0]);
    }
    case EventKind::Escape:
      // Escape is judged as the cancel button.
      return RuleForControl(standard::kCancelButton);
    case EventKind::TickCapture:
      return LengthRule::WithinLimit;
    case EventKind::Reload:
      // The Grows rule compares against an empty display, so the reloaded one must stay within the
      // limit.
      return LengthRule::Grows;  // the load empties the display
    default:
      return LengthRule::Unchanged;
  }
}

std::optional<std::string> CheckDisplayForm(std::string_view display, bool separators_on) {
  // Empty displays and the calculator's messages pass without any number test.
  if (display.empty() || IsCalculatorMessage(display)) return std::nullopt;
  if (display.find('E') != std::string_view::npos) {
    // The memory register holds a double's exponent form after M- on tiny or huge values; the
    // recall shows it as it is and the entry keys go on from it.
    const bool plain_characters =
        display.find_first_not_of("-+.0123456789E") == std::string_view::npos;
    if (plain_characters && std::count(display.begin(), display.end(), 'E') == 1)
      return std::nullopt;
    return "display " + Quoted(display) + " is no exponent form";
  }
  // Splits "-1,234.50" into the whole part "1,234" and the fraction "50". A second point ends up
  // in the fraction and fails the digit test.
  std::string_view body = display;
  if (body.starts_with('-')) body.remove_prefix(1);
  const std::size_t point = body.find('.');
  const std::string_view whole = body.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : body.substr(point + 1);
  if (!std::all_of(fraction.begin(), fraction.end(), IsDigit))
    return "display " + Quoted(display) + " is no number";
  // With separators on, the whole part must be grouped; with them off, it must be plain digits.
  if (separators_on) {
    if (!IsGrouped(whole)) return "display " + Quoted(display) + " is not grouped in threes";
  } else if (!std::all_of(whole.begin(), whole.end(), IsDigit)) {
    return "display " + Quoted(display) + " is no number (separators are off)";
  }
  return std::nullopt;
}

std::optional<std::string> CheckDisplayLength(std::string_view display_before,
                                              const standard::StandardCalculator& after,
                                              LengthRule rule) {
  // Both texts are compared without separators, so turning the separator switch, which only
  // regroups the digits, counts as no change.
  const std::string& display = after.controls().display.text;
  if (IsCalculatorMessage(display)) return std::nullopt;
  const std::string shown = standard::WithoutSeparators(display);
  const std::string was = standard::WithoutSeparators(display_before);
  if (shown == was) return std::nullopt;

  // A negative limit is treated as zero.
  const std::size_t limit =
      static_cast<std::size_t>(std::max<int>(after.values().MaxDisplayLen, 0));
  const auto at_most = [&](std::size_t length, std::size_t allowed) -> std::optional<std::string> {
    if (length <= allowed) return std::nullopt;
    return "display " + Quoted(display) + " has " + std::to_string(length) + " characters where " +
           std::to_string(allowed) + " are allowed";
  };
  switch (rule) {
    case LengthRule::Unchanged:
      // Under this rule any change fails, whatever its length.
      return "display changed from " + Quoted(display_before) + " to " + Quoted(display) +
             " by an event that shows nothing";
    case LengthRule::TypedDigit:
      // Here the separators count toward the length. Under WithinLimit they do not.
      return at_most(utf8::Length(display), limit);
    case LengthRule::WithinLimit:
      return at_most(utf8::Length(shown), limit);
    case LengthRule::Grows:
      // With limit 15 and a previous display of 15 characters, 17 are allowed; after 5 characters,
      // 15 are still allowed.
      return at_most(utf8::Length(shown), std::max(limit, utf8::Length(was) + 2));
    case LengthRule::Recall:
      // The recall is not held to the limit; it must equal the register's text exactly.
      if (shown == after.controls().memory.text) return std::nullopt;
      return "display " + Quoted(display) + " is not the memory register " +
             Quoted(after.controls().memory.text);
    case LengthRule::Result:
      // Without a processing mode the result is cut to the limit; with one it may reach 31
      // characters.
      if (after.controls().decimal_processing.index == static_cast<int>(standard::CutMode::None))
        return at_most(utf8::Length(shown), limit);
      return at_most(utf8::Length(shown), std::max(limit, kLongestDecimalText));
  }
  // Reached only for a value outside the listed rules.
  return std::nullopt;
}

std::optional<std::string> CheckAfterEvent(std::string_view display_before, LengthRule rule,
                                           const standard::StandardCalculator& after) {
  const standard::Controls& c = after.controls();
  const standard::CalcState& state = after.state();
  const ProgramValues& values = after.values();

  // The form check runs before the length check, so any length failure concerns a display that is
  // well formed.
  if (auto failure = CheckDisplayForm(c.display.text, state.ThousandSignOn)) return failure;
  if (auto failure = CheckDisplayLength(display_before, after, rule)) return failure;
  // A message must not be shown as the current entry or as a result.
  if (IsCalculatorMessage(c.display.text) && (state.Entering || state.AfterEquals))
    return "the message " + Quoted(c.display.text) + " is shown as an entry or a result";

  if (!values.HistoryLine.starts_with(kHistoryLineStart))
    return "HistoryLine " + Quoted(values.HistoryLine) + " does not start with \"● \"";

  const std::string total =
      standard::ReadVariable(state, c, values, "GrandTotal").value_or("<none>");
  // A sum beyond the decimal type is kept as the overflow message until the next full clear.
  if (!standard::ReadDecimal(total).ok() && total != standard::kOverflowMessage)
    return "the grand total " + Quoted(total) + " is no number";
  // An empty memory register is allowed; any other text must read as a decimal.
  if (!c.memory.text.empty() && !standard::ReadDecimal(c.memory.text).ok())
    return "the memory register " + Quoted(c.memory.text) + " is no number";

  // The sign box must be visible exactly when it has text, and that text must be an operator sign.
  if (c.sign.visible == c.sign.text.empty() ||
      (!c.sign.text.empty() && !signs::IsOperatorSign(c.sign.text)))
    return "the sign box shows " + Quoted(c.sign.text) + (c.sign.visible ? " visibly" : " hidden");
  if (c.decimal_processing.index < 0 ||
      c.decimal_processing.index >= static_cast<int>(standard::kCutItems.size()) ||
      c.decimal_places.index < 0 ||
      c.decimal_places.index >= static_cast<int>(standard::kDotItems.size()))
    return "a list shows an item it does not have";
  // The places list must be enabled exactly when a processing mode other than None is chosen.
  if (c.decimal_places.enabled !=
      (c.decimal_processing.index != static_cast<int>(standard::CutMode::None)))
    return "Combo_Dot is enabled against the mode of Combo_Cut";
  // Only these three limits are accepted.
  if (values.MaxDisplayLen != 10 && values.MaxDisplayLen != 14 && values.MaxDisplayLen != 15)
    return "MaxDisplayLen is " + std::to_string(values.MaxDisplayLen);
  return std::nullopt;
}

}  // namespace korvex::soak

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "soak/key_event.h"
#include "standard/standard_calculator.h"

namespace korvex::soak {

/// How much an event may lengthen the display, beyond which the text is too long.
enum class LengthRule : std::uint8_t {
  Unchanged,    ///< the event shows nothing new
  TypedDigit,   ///< cut to the limit, separators counted
  WithinLimit,  ///< cut to the limit before the separators go in
  Grows,        ///< may add its two characters past the limit (zeros, point, sign)
  Recall,       ///< shows the memory register as it is
  Result,       ///< cut to the limit, or under a processing mode the decimal's text uncut
};
/// The number of length rules.
inline constexpr std::size_t kLengthRuleCount = 6;

/// True for the texts the calculator shows instead of a number (division by zero, overflow).
bool IsCalculatorMessage(std::string_view display);

/// The rule of an event, from the calculator's state before it.
LengthRule RuleFor(const KeyEvent& event, const standard::StandardCalculator& before);

/// Why the display text is no number, unfinished entry or message of the calculator, with the
/// separators as the switch says; nullopt when it is one.
std::optional<std::string> CheckDisplayForm(std::string_view display, bool separators_on);

/// Why the display, changed from `display_before` by an event of `rule`, is longer than the event
/// may make it; nullopt when it is not.
std::optional<std::string> CheckDisplayLength(std::string_view display_before,
                                              const standard::StandardCalculator& after,
                                              LengthRule rule);

/// Why the state breaks what must hold after every event: the display's form and length, the
/// history line, the grand total, the memory register, the sign box and the lists; nullopt when
/// everything holds.
std::optional<std::string> CheckAfterEvent(std::string_view display_before, LengthRule rule,
                                           const standard::StandardCalculator& after);

}  // namespace korvex::soak

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "soak/calculator_rules.h"
#include "soak/soak_run.h"

namespace korvex::soak {

/// What a key soak went through, for its report.
struct KeySoakFigures {
  std::uint64_t sequences = 0;
  std::uint64_t events = 0;
  std::uint64_t messages = 0;        ///< events that left a message in the display
  std::uint64_t over_limit = 0;      ///< events after which the display was past the limit
  std::uint64_t exponent_forms = 0;  ///< events after which the display held an exponent form
  /// Events that took the display past the limit, by their rule; at LengthRule::Unchanged those
  /// that lowered the limit under a display they left as it was.
  std::array<std::uint64_t, kLengthRuleCount> took_past_limit{};
};

/// The figures as a few lines of text.
std::string Report(const KeySoakFigures& figures);

/// Runs the sequence of `seed` (1 to `max_length` events, as the seed draws) on a freshly loaded
/// calculator and checks every rule after every event. `replay`, when given, gets each event with
/// the display and history line after it.
std::optional<SequenceFailure> RunKeySequence(std::uint64_t seed, std::size_t max_length,
                                              KeySoakFigures& figures, std::ostream* replay);

}  // namespace korvex::soak

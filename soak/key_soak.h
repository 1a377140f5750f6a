#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace korvex::soak {

/// The first event of a sequence that broke a rule (or threw), and why.
struct SequenceFailure {
  std::uint64_t seed = 0;
  std::size_t event_number = 0;  ///< from 1
  std::string event;
  std::string reason;
};

/// What a soak went through, for its report.
struct KeySoakFigures {
  std::uint64_t sequences = 0;
  std::uint64_t events = 0;
  std::uint64_t messages = 0;        ///< events that left a message in the display
  std::uint64_t over_limit = 0;      ///< events after which the display was past the limit
  std::uint64_t exponent_forms = 0;  ///< events after which the display held an exponent form
};

/// The seed of sequence `index` of a run seeded with `run_seed`; any sequence can be replayed
/// from it alone.
std::uint64_t SequenceSeed(std::uint64_t run_seed, std::uint64_t index);

/// Runs the sequence of `seed` (1 to `max_length` events, as the seed draws) on a freshly loaded
/// calculator and checks every rule after every event. `trace`, when given, gets each event with
/// the display and history line after it.
std::optional<SequenceFailure> RunKeySequence(std::uint64_t seed, std::size_t max_length,
                                              KeySoakFigures& figures, std::ostream* trace);

}  // namespace korvex::soak

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace korvex::soak {

/// The command line of a soak tool: `--seed N --count N --length N`, or `--replay SEED` for one
/// sequence; `--driver PATH` where the tool runs korvex-driver. Numbers may be written in hex.
struct SoakOptions {
  std::uint64_t seed = 1;
  std::uint64_t count = 1000;
  std::size_t length = 200;
  std::optional<std::uint64_t> replay;
  std::string driver;
};

/// The options over `defaults`; nullopt for a word it does not know or a number it cannot read.
std::optional<SoakOptions> ReadSoakOptions(int argc, char** argv, SoakOptions defaults);

/// A seed as the replay option takes it: "0x" and sixteen hex digits.
std::string SeedText(std::uint64_t seed);

/// The seed of sequence `index` of a run seeded with `run_seed`; any sequence can be replayed
/// from it alone.
std::uint64_t SequenceSeed(std::uint64_t run_seed, std::uint64_t index);

/// The first step of a sequence that broke a rule, and why.
struct SequenceFailure {
  std::uint64_t seed = 0;
  std::size_t step = 0;  ///< from 1; 0 for the start
  std::string what;      ///< the step as the replay shows it
  std::string reason;
};

/// One sequence of a soak run from its seed; `replay`, when given, gets it step by step.
using SequenceRunner =
    std::function<std::optional<SequenceFailure>(std::uint64_t seed, std::ostream* replay)>;

/// Runs what the options ask: the one sequence of --replay, printed to standard output, or
/// --count sequences up to the first that fails, which is reported with the command that replays
/// it. Returns the tool's exit status: 0 when every sequence held, else 1.
int RunSoak(std::string_view tool, const SoakOptions& options, const SequenceRunner& run);

}  // namespace korvex::soak

/*
 * Runs a whole soak in one of two modes: one replayed sequence printed to standard output, or
 * --count sequences. In the second mode each seed is mixed from the run seed and the sequence
 * index, the run stops at the first failure, and it prints the command that replays that failure.
 * The tool supplies the sequence runner, so this code never touches the calculator. Option reading
 * and seed formatting sit here as well.
 */
#include "soak/soak_run.h"

#include <cstdio>
#include <iostream>

namespace korvex::soak {

std::optional<SoakOptions> ReadSoakOptions(int argc, char** argv, SoakOptions options) {
  if (argc % 2 == 0) return std::nullopt;  // every option takes a value
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    if (name == "--driver") {
      options.driver = argv[i + 1];
      continue;
    }
    std::uint64_t value = 0;
    try {
      value = std::stoull(argv[i + 1], nullptr, 0);
    } catch (const std::exception&) {
      return std::nullopt;
    }
    if (name == "--seed")
      options.seed = value;
    else if (name == "--count")
      options.count = value;
    else if (name == "--length")
      options.length = static_cast<std::size_t>(value);
    else if (name == "--replay")
      options.replay = value;
    else
      return std::nullopt;
  }
  return options;
}

std::string SeedText(std::uint64_t seed) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(seed));
  return text;
}

// The run seed and index are combined into one value, then three rounds of shift, xor and multiply
// spread every input bit over the result; the same pair always gives the same seed.
std::uint64_t SequenceSeed(std::uint64_t run_seed, std::uint64_t index) {
  // SplitMix64 of the pair, so that neighbouring indexes give unrelated sequences.
  std::uint64_t z = run_seed * 0x9E3779B97F4A7C15ULL + index + 1;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

int RunSoak(std::string_view tool, const SoakOptions& options, const SequenceRunner& run) {
  const auto report = [](const SequenceFailure& failure) {
    std::cout << "step " << failure.step << " (" << failure.what << "): " << failure.reason << "\n";
  };
  // A replay runs only its own seed, passes the output stream, and ignores --count.
  if (options.replay) {
    const std::optional<SequenceFailure> failure = run(*options.replay, &std::cout);
    if (failure) report(*failure);
    return failure ? 1 : 0;
  }
  for (std::uint64_t i = 0; i < options.count; ++i) {
    const std::uint64_t seed = SequenceSeed(options.seed, i);
    // Sequences outside a replay get no stream, so nothing is printed per event.
    const std::optional<SequenceFailure> failure = run(seed, nullptr);
    if (!failure) continue;
    std::cout << "sequence " << i << " (seed " << SeedText(seed) << ") failed at ";
    report(*failure);
    // The replay command repeats --length because the sequence's length is drawn from a range that
    // depends on it, so the same seed with another length gives other events.
    std::cout << "replay: " << tool << " --replay " << SeedText(seed) << " --length "
              << options.length << (options.driver.empty() ? "" : " --driver " + options.driver)
              << "\n";
    return 1;
  }
  return 0;
}

}  // namespace korvex::soak

// korvex-key-soak: random event sequences through the standard calculator's logic, with every
// rule checked after every event.
//
//   korvex-key-soak [--seed N] [--count N] [--length N]   runs N sequences of up to --length events
//   korvex-key-soak --replay SEED [--length N]            prints that sequence event by event
//
// Exits 1 at the first sequence that breaks a rule, printing how to replay it.

#include <chrono>
#include <iostream>

#include "soak/key_soak.h"
#include "soak/soak_options.h"

int main(int argc, char** argv) {
  using namespace korvex::soak;
  const std::optional<SoakOptions> options = ReadSoakOptions(argc, argv, SoakOptions{});
  if (!options || !options->driver.empty()) {
    std::cerr << "usage: korvex-key-soak [--seed N] [--count N] [--length N]\n"
                 "       korvex-key-soak --replay SEED [--length N]\n";
    return 2;
  }
  KeySoakFigures figures;
  if (options->replay) {
    const auto failure = RunKeySequence(*options->replay, options->length, figures, &std::cout);
    if (!failure) {
      std::cout << "sequence " << SeedText(*options->replay) << ": every rule held\n";
      return 0;
    }
    std::cout << "event " << failure->event_number << " (" << failure->event
              << "): " << failure->reason << "\n";
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t i = 0; i < options->count; ++i) {
    const std::uint64_t seed = SequenceSeed(options->seed, i);
    const auto failure = RunKeySequence(seed, options->length, figures, nullptr);
    if (!failure) continue;
    std::cout << "sequence " << i << " (seed " << SeedText(seed) << ") failed at event "
              << failure->event_number << " (" << failure->event << "): " << failure->reason
              << "\nreplay: korvex-key-soak --replay " << SeedText(seed) << " --length "
              << options->length << "\n";
    return 1;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << "key soak, seed " << options->seed << ": " << figures.sequences << " sequences, "
            << figures.events << " events in " << seconds.count() << " s; every rule held\n"
            << "  after an event the display held a message " << figures.messages
            << " times, was past the limit " << figures.over_limit
            << " times, held an exponent form " << figures.exponent_forms << " times\n";
  return 0;
}

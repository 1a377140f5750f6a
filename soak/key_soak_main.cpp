// korvex-key-soak: random event sequences through the standard calculator's logic, with every
// rule checked after every event.
//
//   korvex-key-soak [--seed N] [--count N] [--length N]   runs N sequences of up to --length events
//   korvex-key-soak --replay SEED [--length N]            prints that sequence event by event
//
// Exits 1 at the first sequence that breaks a rule, printing how to replay it.

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#include "soak/key_soak.h"

namespace {

struct Options {
  std::uint64_t seed = 1;
  std::uint64_t count = 1000;
  std::size_t length = 200;
  std::optional<std::uint64_t> replay;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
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
  if (argc % 2 == 0) return std::nullopt;
  return options;
}

std::string Hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  using korvex::soak::KeySoakFigures;
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: korvex-key-soak [--seed N] [--count N] [--length N]\n"
                 "       korvex-key-soak --replay SEED [--length N]\n";
    return 2;
  }
  KeySoakFigures figures;
  if (options->replay) {
    const auto failure =
        korvex::soak::RunKeySequence(*options->replay, options->length, figures, &std::cout);
    if (!failure) {
      std::cout << "sequence " << Hex(*options->replay) << ": every rule held\n";
      return 0;
    }
    std::cout << "event " << failure->event_number << " (" << failure->event
              << "): " << failure->reason << "\n";
    return 1;
  }

  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t i = 0; i < options->count; ++i) {
    const std::uint64_t seed = korvex::soak::SequenceSeed(options->seed, i);
    const auto failure = korvex::soak::RunKeySequence(seed, options->length, figures, nullptr);
    if (!failure) continue;
    std::cout << "sequence " << i << " (seed " << Hex(seed) << ") failed at event "
              << failure->event_number << " (" << failure->event << "): " << failure->reason
              << "\nreplay: korvex-key-soak --replay " << Hex(seed) << " --length "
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

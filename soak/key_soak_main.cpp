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

int main(int argc, char** argv) {
  using namespace korvex::soak;
  const std::optional<SoakOptions> options = ReadSoakOptions(argc, argv, SoakOptions{});
  if (!options || !options->driver.empty()) {
    std::cerr << "usage: korvex-key-soak [--seed N] [--count N] [--length N]\n"
                 "       korvex-key-soak --replay SEED [--length N]\n";
    return 2;
  }
  KeySoakFigures figures;
  const auto start = std::chrono::steady_clock::now();
  const int status =
      RunSoak("korvex-key-soak", *options, [&](std::uint64_t seed, std::ostream* replay) {
        return RunKeySequence(seed, options->length, figures, replay);
      });
  if (status != 0 || options->replay) return status;
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << "key soak, seed " << options->seed << ": " << figures.sequences << " sequences, "
            << figures.events << " events in " << seconds.count() << " s; every rule held\n"
            << Report(figures);
  return 0;
}

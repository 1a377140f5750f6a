// korvex-driver-soak: long random scripts through korvex-driver, one driver process a sequence.
// The driver must answer every command, keep `running` at "yes" until an exit is asked for, and
// end with status 0 and no sanitizer report.
//
//   korvex-driver-soak [--driver PATH] [--seed N] [--count N] [--length N]
//   korvex-driver-soak [--driver PATH] --replay SEED [--length N]
//
// A replay prints the sequence as a script korvex-driver takes again (its first line gives the
// command line). Exits 1 at the first failing sequence.

#include <chrono>
#include <iostream>

#include "soak/driver_soak.h"
#include "soak/key_soak.h"
#include "soak/soak_options.h"

int main(int argc, char** argv) {
  using namespace korvex::soak;
  SoakOptions defaults;
  defaults.driver = KORVEX_DRIVER;
  defaults.count = 20;
  defaults.length = 300;
  const std::optional<SoakOptions> options = ReadSoakOptions(argc, argv, defaults);
  if (!options) {
    std::cerr << "usage: korvex-driver-soak [--driver PATH] [--seed N] [--count N] [--length N]\n"
                 "       korvex-driver-soak [--driver PATH] --replay SEED [--length N]\n";
    return 2;
  }
  const auto report = [](const DriverFailure& failure) {
    std::cout << "command " << failure.command_number << " (" << failure.command
              << "): " << failure.reason << "\n";
  };
  DriverSoakFigures figures;
  if (options->replay) {
    const auto failure =
        RunDriverSequence(options->driver, *options->replay, options->length, figures, &std::cout);
    if (failure) report(*failure);
    return failure ? 1 : 0;
  }

  const auto start = std::chrono::steady_clock::now();
  for (std::uint64_t i = 0; i < options->count; ++i) {
    const std::uint64_t seed = SequenceSeed(options->seed, i);
    const auto failure =
        RunDriverSequence(options->driver, seed, options->length, figures, nullptr);
    if (!failure) continue;
    std::cout << "sequence " << i << " (seed " << SeedText(seed) << ") failed at ";
    report(*failure);
    std::cout << "replay: korvex-driver-soak --replay " << SeedText(seed) << " --length "
              << options->length << "\n";
    return 1;
  }
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << "driver soak, seed " << options->seed << ": " << figures.sequences << " sequences, "
            << figures.commands << " commands in " << seconds.count()
            << " s; the driver always answered and ended cleanly\n"
            << "  " << figures.switches << " switches between the calculators, " << figures.exits
            << " runs ended by an exit asked for, " << figures.refused
            << " command lines refused at the start\n";
  return 0;
}

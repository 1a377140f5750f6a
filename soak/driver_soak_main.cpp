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
  DriverSoakFigures figures;
  const auto start = std::chrono::steady_clock::now();
  const int status =
      RunSoak("korvex-driver-soak", *options, [&](std::uint64_t seed, std::ostream* replay) {
        return RunDriverSequence(options->driver, seed, options->length, figures, replay);
      });
  if (status != 0 || options->replay) return status;
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  std::cout << "driver soak, seed " << options->seed << ": " << figures.sequences << " sequences, "
            << figures.commands << " commands in " << seconds.count()
            << " s; the driver always answered and ended cleanly\n"
            << "  " << figures.switches << " switches between the calculators, " << figures.exits
            << " runs ended by an exit asked for, " << figures.refused
            << " command lines refused at the start\n";
  return 0;
}

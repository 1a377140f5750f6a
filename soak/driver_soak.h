#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "soak/soak_run.h"

namespace korvex::soak {

/// What a driver soak went through, for its report.
struct DriverSoakFigures {
  std::uint64_t sequences = 0;
  std::uint64_t commands = 0;
  std::uint64_t switches = 0;  ///< commands after which another calculator window was loaded
  std::uint64_t exits = 0;     ///< sequences the program ended by an exit asked for
  std::uint64_t refused = 0;   ///< sequences whose command line was refused at the start
};

/// Runs the sequence of `seed`: korvex-driver at `driver` on a command line the seed draws, then
/// up to `max_length` commands, each chosen for the windows then loaded. After every command the
/// driver must answer, and `running` must stay "yes" until a command asked for the exit; at the
/// end it must exit with status 0 and no sanitizer report. `replay`, when given, gets a script of
/// the run that korvex-driver can take again, each answer behind "# ".
std::optional<SequenceFailure> RunDriverSequence(const std::string& driver, std::uint64_t seed,
                                                 std::size_t max_length, DriverSoakFigures& figures,
                                                 std::ostream* replay);

}  // namespace korvex::soak

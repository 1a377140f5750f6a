#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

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

}  // namespace korvex::soak

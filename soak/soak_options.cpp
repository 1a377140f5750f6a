/*
 * Parses a soak tool's command line as name-value pairs over the given defaults, and formats seeds
 * the way the replay option reads them.
 */
#include "soak/soak_options.h"

#include <cstdio>
#include <string_view>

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
      // Base 0 lets stoull read decimal, "0x" hex or leading-0 octal; a value that is not a number
      // throws, and the whole line is rejected.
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
  // The 24 bytes hold "0x", sixteen digits and the terminator; seed 1 gives "0x0000000000000001".
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(seed));
  return text;
}

}  // namespace korvex::soak

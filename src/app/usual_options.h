#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvex {

/// The text of `--help`: the start options with their effects, in Chinese.
std::string HelpText();

/// The line of `--version`: the program's name and version ("korvex 5.0.232").
std::string VersionLine();

/// The answer for standard output when the arguments are one of the usual options alone
/// (`--help`, `-h`, `--version`); nothing when they are the program's own command line.
std::optional<std::string> UsualOptionAnswer(const std::vector<std::string_view>& arguments);

}  // namespace korvex

/*
 * Maps function names to the twelve built-in functions and evaluates them on arguments that are
 * already computed. FindFunction turns a name into a Function, and ApplyFunction checks the
 * argument count with TakesArgumentCount before it computes anything. Round is the one case with
 * its own path: when more than fifteen places are asked for, it goes to a separate test.
 */
#include "expression/functions.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "common/rounding.h"

namespace korvex::expression {
namespace {

// Names are kept in lower case, which EqualsIgnoringCase needs, since it lowers only the text it
// is given.
constexpr std::array<std::pair<std::string_view, Function>, 12> kNames{{
    {"abs", Function::Abs},
    {"atn", Function::Atn},
    {"cos", Function::Cos},
    {"exp", Function::Exp},
    {"fix", Function::Fix},
    {"int", Function::Int},
    {"log", Function::Log},
    {"round", Function::Round},
    {"sgn", Function::Sgn},
    {"sin", Function::Sin},
    {"sqr", Function::Sqr},
    {"tan", Function::Tan},
}};

// Only ASCII capitals are lowered, by adding 32 ('R' is 82, 'r' is 114), and every other byte must
// match exactly, so "ROUND" finds round.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != lower[i]) return false;
  }
  return true;
}

// The rounding helper works to at most 15 places. More places change nothing when the value's
// shortest text has no more decimals than asked for; otherwise the digits asked for lie beyond
// what that helper can round exactly, and the call is refused rather than answered wrongly.
EvalResult RoundBeyondFifteenPlaces(double value, double places) {
  // As an example, 1e-20 in shortest fixed text is "0.00000000000000000001", which has 20
  // decimals. So round(1e-20, 20) returns the value unchanged, while round(1e-20, 16) fails.
  char buf[512];  // the longest shortest fixed text of a double is about 330 characters
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  if (res.ec != std::errc{}) return Fail(EvalError::InvalidArgument);
  const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
  const std::size_t point = text.find('.');
  const double decimals = point == std::string_view::npos ? 0.0 : double(text.size() - point - 1);
  if (decimals <= places) return {value};
  return Fail(EvalError::InvalidArgument);
}

EvalResult Round(std::span<const double> arguments) {
  const double value = arguments[0];
  // A second argument is first rounded to a whole number of places; with no second argument, zero
  // places are used.
  const double places = arguments.size() > 1 ? RoundToWhole(arguments[1]) : 0.0;
  if (places < 0) return Fail(EvalError::InvalidArgument);
  if (places > 15) return RoundBeyondFifteenPlaces(value, places);
  return Checked(RoundToPlaces(value, static_cast<int>(places)));
}

}  // namespace

std::optional<Function> FindFunction(std::string_view name) {
  for (const auto& [known, function] : kNames)
    if (EqualsIgnoringCase(name, known)) return function;
  return std::nullopt;
}

bool TakesArgumentCount(Function function, std::size_t count) {
  // Every function takes exactly one argument and only round also takes two, so zero arguments are
  // never accepted.
  return count == 1 || (function == Function::Round && count == 2);
}

EvalResult ApplyFunction(Function function, std::span<const double> arguments) {
  if (arguments.empty() || !TakesArgumentCount(function, arguments.size()))
    return Fail(EvalError::Syntax);
  const double x = arguments[0];
  switch (function) {
    case Function::Abs:
      return {std::fabs(x)};
    case Function::Atn:
      return {std::atan(x)};
    case Function::Cos:
      return Checked(std::cos(x));
    case Function::Exp:
      return Checked(std::exp(x));
    case Function::Fix:
      // Fix truncates toward zero and Int floors: for -2.5, Fix gives -2 and Int gives -3.
      return {std::trunc(x)};
    case Function::Int:
      return {std::floor(x)};
    case Function::Log:
      // Zero and negative values are refused before std::log is called, since it would give minus
      // infinity or NaN for them.
      if (x <= 0) return Fail(EvalError::InvalidArgument);
      return Checked(std::log(x));
    case Function::Round:
      return Round(arguments);
    case Function::Sgn:
      // A NaN argument fails both tests and gives 0.
      return {x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0};
    case Function::Sin:
      return Checked(std::sin(x));
    case Function::Sqr:
      if (x < 0) return Fail(EvalError::InvalidArgument);
      return {std::sqrt(x)};
    case Function::Tan:
      return Checked(std::tan(x));
  }
  // Reached only for a value outside the listed enumerators.
  return Fail(EvalError::Syntax);
}

}  // namespace korvex::expression

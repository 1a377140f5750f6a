#include "rounding.h"

#include <algorithm>
#include <cmath>

namespace korvex {
namespace {

// 10^0 .. 10^15, each exact as a double.
constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

}  // namespace

double RoundToWhole(double value) {
  if (!std::isfinite(value)) return value;
  // nearbyint follows the default rounding mode, round-to-nearest-even.
  return std::nearbyint(value);
}

double RoundToPlaces(double value, int places) {
  if (!std::isfinite(value)) return value;
  const double scale = kPowersOfTen[std::clamp(places, 0, 15)];
  // The product itself is rounded, not the decimal text the double prints as: 71163.225 is held
  // as 71163.2250000000058…, whose product 7116322.500000001 is above the half and goes up,
  // while 2.675 is held as 2.67499999…, whose product 267.49999999999997 goes down.
  const double scaled = value * scale;
  // A product beyond the double range belongs to a value far above 10^290, a whole number with
  // no decimals to round away.
  if (!std::isfinite(scaled)) return value;
  const double rounded = RoundToWhole(scaled) / scale;
  return rounded == 0 ? 0.0 : rounded;
}

}  // namespace korvex

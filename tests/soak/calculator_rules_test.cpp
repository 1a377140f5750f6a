// The soak is only as good as its rules: each must refuse what it is there to catch.

#include "soak/calculator_rules.h"

#include <gtest/gtest.h>

#include "soak/key_soak_rig.h"

namespace korvex::soak {
namespace {

using standard::ControlId;

// An empty optional from CheckDisplayForm means accepted. With separators on "1234.5" is refused
// for missing grouping, while with them off "1,234" is refused for having it.
TEST(SoakRules, DisplayForms) {
  const struct {
    const char* display;
    bool separators_on;
    bool accepted;
  } rows[] = {
      {"", true, true},        {"0不能为除数", false, true}, {"数值超出范围", true, true},
      {"1,234.5", true, true}, {"-123", true, true},         {"-1,234,567.0001", true, true},
      {"-", false, true},      {"-.", false, true},          {"0.", true, true},
      {"007", true, true},     {"-1E-05", true, true},       {"1234.5", true, false},
      {"12,34", true, false},  {",123", true, false},        {"1234,567", true, false},
      {"1,234", false, false}, {"1.2.3", false, false},      {"1.2,3", true, false},
      {"12 ", false, false},   {"abc", false, false},        {"1E5E5", false, false},
      {"0不能", false, false},
  };
  for (const auto& row : rows) {
    // " grouped" is added when separators are on, telling apart rows with the same display.
    SCOPED_TRACE(::testing::Message() << row.display << (row.separators_on ? " grouped" : ""));
    EXPECT_EQ(!CheckDisplayForm(row.display, row.separators_on).has_value(), row.accepted);
  }
}

// A calculator after `digits` typed one by one (1 to 9 by their buttons, 0 by its own), checked
// against the rule of an event that found `before` in the display.
std::optional<std::string> LengthAfter(const char* digits, const char* before, LengthRule rule) {
  KeySoakRig rig;
  // The offset from Digit0 picks the button: '7' gives the id seven past Digit0.
  for (const char* c = digits; *c != '\0'; ++c)
    rig.Apply(ClickOn(static_cast<ControlId>(static_cast<int>(ControlId::Digit0) + (*c - '0'))));
  // before is the display the event found; the rule decides how the calculator's display now may
  // differ from it.
  return CheckDisplayLength(before, rig.calculator(), rule);
}

// The same sixteen characters "1000000000000000" after fifteen are refused under TypedDigit but
// accepted under Grows, and refused under Grows from "1000", so the rule decides how much one
// event may add.
TEST(SoakRules, DisplayLengths) {
  const struct {
    const char* name;
    const char* digits;
    const char* before;
    LengthRule rule;
    bool accepted;
  } rows[] = {
      {"typed digits fill the limit", "123456789123456", "12345678912345", LengthRule::TypedDigit,
       true},
      {"zeros past the limit from a digit", "1000000000000000", "100000000000000",
       LengthRule::TypedDigit, false},
      {"zeros past the limit from a zero", "1000000000000000", "100000000000000", LengthRule::Grows,
       true},
      {"zeros far past what one key adds", "1000000000000000", "1000", LengthRule::Grows, false},
      {"a shown number from an event that shows nothing", "12", "1", LengthRule::Unchanged, false},
      {"a display no event changed", "12", "12", LengthRule::Unchanged, true},
      {"a result past the limit", "1000000000000000", "", LengthRule::Result, false},
      {"a recall that is not the register", "5", "", LengthRule::Recall, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(!LengthAfter(row.digits, row.before, row.rule).has_value(), row.accepted);
  }
}

}  // namespace
}  // namespace korvex::soak

/*
 * Table cases and one standalone test for the percent and square-root keys. Percent after an
 * operator takes a percentage of the left operand, and it does nothing without a calculation in
 * progress. A root is recorded in the total and history, and it uses the cut and decimal settings.
 * Roots of negatives, results and messages are ignored.
 */
#include <string>

#include "calculator_harness.h"

namespace korvex::standard::testing {
namespace {

// Worked percentages on 200 with 5: ＋ gives 200＋10=210, － gives 190, × takes 5/100 to give 10, and
// ÷ gives 200÷0.05=4000. With no typed number, 200 itself is the percentage, so 200＋200=400.
const KeyCase kPercentRootCases[] = {
    {"PercentOfLeftOperandAdded",
     "200 ＋ 5 %",
     {.display = "210", .history = "● 200＋5=210\r\n", .total = "210"}},
    {"PercentOfLeftOperandSubtracted", "200 － 5 %", {.display = "190"}},
    {"PercentAsHundredthTimes", "200 × 5 %", {.display = "10"}},
    {"PercentAsHundredthDivided", "200 ÷ 5 %", {.display = "4000"}},
    {"PercentWithoutTypedNumberIsTheResult", "200 ＋ %", {.display = "400"}},
    // 899999999999991 × 89999999999999 leaves the decimal range; times 899999999999.99 it does
    // not (the percentage, cut to fourteen characters, is the result).
    {"PercentOfLargeOperandStaysInRange",
     "99999999999999 × 9 ＋ %",
     {.display = "80999999999998", .history = "● 99999999999999×9＋=80999999999998\r\n"}},
    {"PercentWithoutCalculationDoesNothing", "AC 5 %", {.display = "5", .history = ""}},
    {"PercentOnResultDoesNothing", "2 ＋ 3 ＝ %", {.display = "5", .history = "● 2＋3=5\r\n"}},
    {"PercentOnMessageDoesNothing", "7 ÷ 0 ＝ %", {.display = "0不能为除数"}},
    {"PercentWithoutNumericLeftOperandDoesNothing", "5 ← +/- ＋ 5 %", {.display = "-5"}},
    {"RootOnResultDoesNothing", "2 ＋ 3 ＝ √", {.display = "5"}},
    {"RootOfNegativeDoesNothing", "9 +/- √", {.display = "-9", .history = ""}},
    {"RootOfTwoCutToLimit", "2 √", {.display = "1.414213562373", .color = kResultRed}},
    {"RootOfTwoKeptAsDouble", "2 √", {.accumulator = "1.4142135623731"}},
    {"RootOfTwoRounded", "cut=2 dot=2 2 √", {.display = "1.41"}},
    {"RootOfTwoCut", "cut=1 dot=3 2 √", {.display = "1.414"}},
    {"RootGoesIntoTotalAndHistory",
     "Img_Sound 16 √",
     {.display = "4",
      .history = "● 16 开平方等于 4\r\n",
      .total = "4",
      .clips = "wav_yuyin wav_1 wav_6 wav_kf"}},
    {"RootDropsWaitingOperationWithoutTypedNumber",
     "9 ＋ √",
     {.display = "3", .sign = "", .history = "● 9＋ 开平方等于 3\r\n"}},
    {"RootOfNumberTypedAfterOperatorIsTheOperand",
     "2 ＋ 9 √",
     {.display = "5", .sign = "", .history = "● 2＋√9=5\r\n", .total = "5"}},
    {"RootOfSmallNumberInPlainDigits", "0.000000000001 √", {.display = "0.000001"}},
    {"RootOfPointAloneDoesNothing", "0. √ ＋ 5 ＝", {.display = "5", .history = "● 0.＋5=5\r\n"}},
    {"RootOfMessageDoesNothing", "7 ÷ 0 ＝ √", {.display = "0不能为除数", .history = ""}},
};

INSTANTIATE_TEST_SUITE_P(StandardPercentRoot, StandardKeys, ::testing::ValuesIn(kPercentRootCases),
                         CaseName);

// A root whose operand overflows at equals is dropped with the calculation; the next result must
// not be marked as a root.
TEST(StandardRoot, DroppedRootLeavesNoMarkBehind) {
  CalculatorHarness harness;
  const std::string fifty_zeros(50, '0');
  // A 1 followed by fifty zeros is out of range, so the display shows the range message and
  // SqrtResult is cleared.
  harness.Run("1 " + fifty_zeros + " √");
  EXPECT_EQ(harness.calculator.controls().display.text, "数值超出范围");
  EXPECT_EQ(harness.Var("SqrtResult"), "False");
  harness.Run("5 ＝");
  // The next line joins the kept digits with the 5 and carries no root marker.
  EXPECT_EQ(harness.calculator.controls().history_window.box.text, "● 1" + fifty_zeros + "5=5\r\n");
}

}  // namespace
}  // namespace korvex::standard::testing

/*
 * Table-driven and standalone tests of the standard calculator's history. Each KeyCase row runs a
 * space-separated key script through the shared StandardKeys suite and lists the results it
 * checks: the history line, the history box text, the display. The standalone tests check when the
 * history window is loaded and dropped, what the two-row switch sets, and that a long session
 * keeps all its lines.
 */
#include "calculator_harness.h"

namespace korvex::standard::testing {
namespace {

// A second equals repeats the last operator and operand on the result, so 12＋34=46 is followed by
// 46＋34=80. Typing 16 digits with two rows on keeps 15 of them; switching back to one row limits
// later digits to 10 but leaves text already shown.
const KeyCase kHistoryCases[] = {
    {"LineOfEqualsAndOfRepeatedEquals",
     "12 ＋ 34 ＝ ＝",
     {.line = "● ", .history = "● 12＋34=46\r\n● 46＋34=80\r\n"}},
    {"ChangedOperatorLeavesLastSign", "12 ＋ － 5 ＝", {.history = "● 12－5=7\r\n"}},
    {"ContinuedCalculationStartsWithResult",
     "40 ＋ 6 ＝ × 2 ＝",
     {.history = "● 40＋6=46\r\n● 46×2=92\r\n"}},
    {"ContinuedFromSeparatedResultWithoutSeparators",
     "Img_ThousandSign 1000 × 1000 ＝ ＋ 1 ＝",
     {.history = "● 1000×1000=1000000\r\n● 1000000＋1=1000001\r\n"}},
    {"RootLine", "9 √", {.history = "● 9 开平方等于 3\r\n"}},
    {"ClearEntryDoesNotShortenLine", "12 C 3 ＋ 4 ＝", {.history = "● 123＋4=7\r\n"}},
    {"EqualsOnEmptyDisplayFinishesNoLine", "＝", {.line = "● ", .history = ""}},
    {"EqualsOnPointAloneFinishesNoLine", "0. ＝ 5 ＝", {.history = "● 0.5=5\r\n"}},
    {"ClearEntryKeepsHistory", "2 ＋ 3 ＝ 4 C", {.history = "● 2＋3=5\r\n"}},
    {"ClearAllEmptiesHistory", "2 ＋ 3 ＝ AC", {.line = "● ", .history = ""}},
    {"TwoRowsLimitFifteen", "Img_TwoRows 1234567890123456", {.display = "123456789012345"}},
    {"TwoRowsTwiceLimitTen", "Img_TwoRows Img_TwoRows 123456789012", {.display = "1234567890"}},
    {"TwoRowsLeavesDisplayText",
     "12345678901234 Img_TwoRows Img_TwoRows",
     {.display = "12345678901234"}},
    {"BackspaceOnCapturedNumberKeepsTheSign",
     "12 ＋ Img_Paste clip=30 tick1 ← ＝",
     {.display = "15", .history = "● 12＋=15\r\n"}},
};

INSTANTIATE_TEST_SUITE_P(StandardHistory, StandardKeys, ::testing::ValuesIn(kHistoryCases),
                         CaseName);

TEST(StandardHistoryWindow, LoadedByFirstLineOrClearAndDiscardedOnUnload) {
  CalculatorHarness harness;
  const HistoryWindow& window = harness.calculator.controls().history_window;
  // A fresh calculator has not loaded the history window; the first finished line loads it.
  EXPECT_FALSE(window.loaded);
  harness.Run("8 ＝");
  EXPECT_TRUE(window.loaded);
  // Unloading drops the window's text along with its loaded flag.
  harness.calculator.UnloadHistoryWindow();
  EXPECT_FALSE(window.loaded);
  EXPECT_EQ(window.box.text, "");
  // AC loads the window again, even though it finishes no line.
  harness.Run("AC");
  EXPECT_TRUE(window.loaded);
}

TEST(StandardHistoryWindow, TwoRowSwitchPicturesAndFlag) {
  CalculatorHarness harness;
  harness.Run("Img_TwoRows");
  // The switch shows picture 20 while on and 19 while off, and sets the display limit to 15 or 10
  // to match.
  EXPECT_EQ(harness.Get("Img_TwoRows"), "20");
  EXPECT_EQ(harness.Var("TwoRowsOn"), "True");
  EXPECT_EQ(harness.Var("MaxDisplayLen"), "15");
  harness.Run("Img_TwoRows");
  EXPECT_EQ(harness.Get("Img_TwoRows"), "19");
  EXPECT_EQ(harness.Var("MaxDisplayLen"), "10");
}

// The line and the history grow without bound; appending to them must stay cheap however long
// they are, so a long session of keys finishes quickly and keeps every line.
TEST(StandardHistoryWindow, LongSessionKeepsEveryLine) {
  CalculatorHarness harness;
  constexpr int kLines = 20000;
  // Each pass finishes one line of the same length, so the exact total size below shows that no
  // line was lost or doubled.
  for (int i = 0; i < kLines; ++i) harness.Run("1 ＋ 2 ＝");
  const std::string& history = harness.calculator.controls().history_window.box.text;
  EXPECT_EQ(history.size(), kLines * std::string("● 1＋2=3\r\n").size());
  for (int i = 0; i < 100000; ++i) harness.Run("5");
  // Each digit adds one byte after the line's "● " prefix, so 100000 digits give the prefix size
  // plus 100000.
  EXPECT_EQ(harness.values.HistoryLine.size(), std::string("● ").size() + 100000);
}

}  // namespace
}  // namespace korvex::standard::testing

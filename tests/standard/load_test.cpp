/*
 * Tests of what loading the standard window sets. They cover the fresh texts, pictures, timers and
 * flags of the controls, and the defaults of the named fields. They check which state survives an
 * unload followed by a load, and how the readers report controls and fields by name, including
 * unknown names. They also count the focus requests that keys make.
 */
#include "calculator_harness.h"
#include "standard/state_query.h"

namespace korvex::standard::testing {
namespace {

TEST(StandardLoad, FreshWindowState) {
  CalculatorHarness harness;
  const Controls& controls = harness.calculator.controls();
  EXPECT_EQ(harness.Get("T_Show"), "");
  EXPECT_EQ(harness.Get("T_Show.color"), "0,0,255");
  EXPECT_EQ(harness.Get("T_Sign.visible"), "no");
  // Pictures read back as their index, as strings.
  EXPECT_EQ(harness.Get("Img_Sound"), "1");
  EXPECT_EQ(harness.Get("Img_Copy"), "3");
  EXPECT_EQ(harness.Get("Img_Paste"), "5");
  EXPECT_EQ(harness.Get("Img_ThousandSign"), "11");
  EXPECT_EQ(harness.Get("Img_TwoRows"), "19");
  EXPECT_EQ(harness.Get("Combo_Cut"), "不作处理");
  EXPECT_EQ(harness.Get("Combo_Dot"), "0");
  EXPECT_EQ(harness.Get("Timer1.enabled"), "no");
  EXPECT_EQ(harness.Get("Timer_EntryS.enabled"), "no");
  EXPECT_FALSE(controls.history_window.loaded);
  EXPECT_EQ(harness.Var("GrandTotal"), "0");
  EXPECT_EQ(harness.Var("Entering"), "False");
  EXPECT_EQ(harness.Var("SoundOn"), "False");
  EXPECT_EQ(harness.Var("KeepHistoryWindow"), "True");
  // Fields no load step names hold nothing until a key sets them.
  EXPECT_EQ(harness.Var("SqrtResult"), "");
  EXPECT_EQ(harness.Var("Accumulator"), "");
  EXPECT_EQ(harness.Var("Docked"), "");
  EXPECT_EQ(harness.Var("SpeakPos"), "0");
  // An unknown field name reads as nullopt rather than an empty string.
  EXPECT_EQ(ReadVariable(harness.calculator.state(), controls, harness.values, "NoSuchField"),
            std::nullopt);
}

TEST(StandardLoad, SecondLoadKeepsTheFieldsThatSurvive) {
  CalculatorHarness harness;
  // Turns on sound, thousand separators, two rows, copy and paste, sets cut mode 2, computes 2＋3=5
  // and adds 5 to memory.
  harness.Run("Img_Sound Img_ThousandSign Img_TwoRows Img_Copy Img_Paste cut=2 2 ＋ 3 ＝ M+");
  // With KeepHistoryWindow false and the history window unloaded first, the reload starts without
  // it, which the T_Hist check below relies on.
  harness.values.KeepHistoryWindow = false;
  harness.calculator.UnloadHistoryWindow();
  harness.Run("unload load");
  // The window's controls and the named fields start afresh ...
  EXPECT_EQ(harness.Get("T_Show"), "");
  EXPECT_EQ(harness.Get("T_Memory"), "");
  // The history window went with the old one and has no text box until it is loaded again.
  EXPECT_EQ(ReadControl(harness.calculator.controls(), "T_Hist"), std::nullopt);
  EXPECT_EQ(harness.Get("Img_Sound"), "1");
  EXPECT_EQ(harness.Get("Combo_Cut"), "不作处理");
  EXPECT_EQ(harness.Var("GrandTotal"), "0");
  EXPECT_EQ(harness.Var("SoundOn"), "False");
  EXPECT_EQ(harness.Var("ThousandSignOn"), "False");
  EXPECT_EQ(harness.Var("TwoRowsOn"), "False");
  EXPECT_EQ(harness.Var("KeepHistoryWindow"), "True");
  // ... the others carry over, and so do the program-wide values.
  EXPECT_EQ(harness.Var("Accumulator"), "5");
  EXPECT_EQ(harness.Var("PendingSign"), "＋");
  EXPECT_EQ(harness.Var("LastOperand"), "3");
  EXPECT_EQ(harness.Var("AfterEquals"), "True");
  EXPECT_EQ(harness.Var("SpeakText"), "5");
  // MaxDisplayLen keeps 15 even though TwoRowsOn is back to False.
  EXPECT_EQ(harness.Var("MaxDisplayLen"), "15");
  EXPECT_EQ(harness.Var("HistoryLine"), "● ");
  // An operator continues from the result that survived.
  harness.Run("＋ 4 ＝");
  EXPECT_EQ(harness.Get("T_Show"), "9");
}

TEST(StandardLoad, ControlStateByName) {
  CalculatorHarness harness;
  // With cut=1 and dot=2, 2÷3 shows as 0.66 while the accumulator keeps 28 decimal places.
  // Pressing ＋ finishes the division as an intermediate result, shown in red with the sign
  // visible.
  harness.Run("cut=1 dot=2 2 ÷ 3 ＋");
  EXPECT_EQ(harness.Get("T_Show"), "0.66");
  EXPECT_EQ(harness.Get("T_Show.color"), "255,0,0");
  EXPECT_EQ(harness.Get("T_Sign"), "＋");
  EXPECT_EQ(harness.Get("T_Sign.visible"), "yes");
  EXPECT_EQ(harness.Get("Combo_Dot"), "2");
  EXPECT_EQ(harness.Get("Combo_Dot.enabled"), "yes");
  EXPECT_EQ(harness.Var("Accumulator"), "0.6666666666666666666666666667");
  EXPECT_EQ(harness.Var("Entering"), "False");
  // A property the reader does not know, or a control it does not know, gives nullopt.
  EXPECT_EQ(ReadControl(harness.calculator.controls(), "T_Show.font"), std::nullopt);
  EXPECT_EQ(ReadControl(harness.calculator.controls(), "Img_Exit"), std::nullopt);
}

TEST(StandardLoad, KeysReturnFocusToTheWindow) {
  CalculatorHarness harness;
  harness.Run("5");
  // One key gives one focus request. The four keys below bring the count to at least three.
  EXPECT_EQ(harness.focus.count, 1);
  harness.Run("＋ 3 ＝");
  EXPECT_GE(harness.focus.count, 3);
}

}  // namespace
}  // namespace korvex::standard::testing

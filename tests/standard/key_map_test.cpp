/*
 * Tests of the key map and of the calculator's key entry points. The character table maps a typed
 * character to at most one control, and the release table maps a key code with a modifier mask to
 * a short list of controls. Control names and ids are checked to round-trip. TypeCharacter and
 * ReleaseKey click the mapped controls themselves and return a control only when the window must
 * perform it.
 */
#include <optional>
#include <vector>

#include "calculator_harness.h"
#include "standard/key_map.h"

namespace korvex::standard::testing {
namespace {

TEST(StandardKeyMap, CharacterTable) {
  struct Row {
    int character;
    std::optional<ControlId> target;
  };
  // Some letters map to digits alongside the digit characters. Space, percent, escape, unmapped
  // letters, a negative code and a code beyond ASCII all find nothing.
  const Row rows[] = {
      {'5', ControlId::Digit5},    {'i', ControlId::Digit5},     {'I', ControlId::Digit5},
      {'m', ControlId::Digit0},    {'O', ControlId::Digit6},     {'j', ControlId::Digit1},
      {'\r', ControlId::Equals},   {'=', ControlId::Equals},     {'*', ControlId::Times},
      {'/', ControlId::DividedBy}, {'\b', ControlId::Backspace}, {'.', ControlId::DecimalPoint},
      {' ', std::nullopt},         {'%', std::nullopt},          {27, std::nullopt},
      {'b', std::nullopt},         {-1, std::nullopt},           {0x4E00, std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.character);
    EXPECT_EQ(ControlForCharacter(row.character), row.target);
  }
}

TEST(StandardKeyMap, ReleaseTableAndModifierRule) {
  struct Row {
    int key_code;
    int modifiers;
    std::vector<ControlId> targets;
  };
  // The modifier mask must match exactly: A needs Ctrl alone and J needs Ctrl. C copies with any
  // mask, and with Ctrl alone it clears memory before copying. F4 exits only with Alt.
  const Row rows[] = {
      {'B', kShift, {ControlId::Percent}},
      {'G', kShift, {ControlId::GrandTotal}},
      {'A', kCtrl, {ControlId::MemoryAdd}},
      {'A', kCtrl + kShift, {}},
      {'A', 0, {}},
      {'J', 0, {}},
      {'J', kCtrl, {ControlId::MemorySubtract}},
      {'C', kCtrl, {ControlId::MemoryClear, ControlId::CopyKey}},
      {'C', 0, {ControlId::CopyKey}},
      {'C', kCtrl + kAlt, {ControlId::CopyKey}},
      {keys::kDelete, 0, {ControlId::ClearEntry}},
      {keys::kF4, kAlt, {ControlId::Exit}},
      {keys::kF4, 0, {}},
      {keys::kF2, kShift, {ControlId::ExpressionCalculator}},
      {keys::kF3, 0, {ControlId::VoiceSwitch}},
      {'H', 0, {ControlId::HistoryButton}},
      {'D', 0, {ControlId::TwoRowsSwitch}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.key_code << " with " << row.modifiers);
    const ReleaseTargets found = ControlsForRelease(row.key_code, row.modifiers);
    // Only the first `count` entries of `controls` hold targets, so the array is sliced before
    // comparing.
    EXPECT_EQ(std::vector<ControlId>(found.controls.begin(), found.controls.begin() + found.count),
              row.targets);
  }
}

TEST(StandardKeyMap, ControlNamesRoundTrip) {
  for (std::size_t i = 0; i + 1 < kControlCount; ++i) {
    const auto control = static_cast<ControlId>(i);
    EXPECT_EQ(FindControl(ControlName(control)), control) << ControlName(control);
  }
  // Empty and unknown names give nullopt.
  EXPECT_EQ(FindControl(""), std::nullopt);
  EXPECT_EQ(FindControl("Cmd_Nothing"), std::nullopt);
}

TEST(StandardKeyMap, KeysPerformTheirClicks) {
  CalculatorHarness harness;
  StandardCalculator& calc = harness.calculator;
  // Each character clicks its control and returns nothing for the window to do. The letters stand
  // for digits, and the script ends at 15.
  for (int character : {'1', 'k', '+', 'l', '\r'})
    EXPECT_EQ(calc.TypeCharacter(character), std::nullopt);
  EXPECT_EQ(calc.controls().display.text, "15");
  // Ctrl+A stores the result; Ctrl+C empties the register and copies the display.
  EXPECT_EQ(calc.ReleaseKey('A', kCtrl), std::nullopt);
  EXPECT_EQ(calc.controls().memory.text, "15");
  EXPECT_EQ(calc.ReleaseKey('C', kCtrl), std::nullopt);
  EXPECT_EQ(calc.controls().memory.text, "");
  EXPECT_EQ(harness.clipboard.text, "15");
  // Holding G repeats no press: the total shows once, at the release.
  EXPECT_EQ(calc.ReleaseKey('G', 0), std::nullopt);
  // The release of G shows the grand total on the history line once.
  EXPECT_EQ(harness.values.HistoryLine, "● 15");
  // The window's own rows come back for the window to perform; H also loads the history window.
  EXPECT_EQ(calc.ReleaseKey(keys::kF2, 0), ControlId::ExpressionCalculator);
  EXPECT_EQ(calc.ReleaseKey('H', 0), ControlId::HistoryButton);
  EXPECT_TRUE(calc.controls().history_window.loaded);
  EXPECT_EQ(calc.ReleaseKey(keys::kF3, 0), std::nullopt);
  EXPECT_EQ(calc.state().SoundOn, true);
  // Escape empties the display and resets the grand total to 0.
  calc.PressEscape();
  EXPECT_EQ(calc.controls().display.text, "");
  EXPECT_EQ(harness.Var("GrandTotal"), "0");
}

}  // namespace
}  // namespace korvex::standard::testing

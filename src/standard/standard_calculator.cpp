/*
 * Wraps one Calc, which holds the state, the controls' contents and the program values, and turns
 * window events into calls on the standard parts' free functions. Clicks go through one switch,
 * typed characters and key releases are first mapped to controls and then clicked, and list
 * choices and timer ticks are passed on unchanged. Load resets the controls and a fixed set of
 * state fields and comes before any start options are applied. Unload drops only the controls, so
 * every CalcState field outlives the window's unload.
 */
#include "standard/standard_calculator.h"

#include "common/operator_signs.h"
#include "standard/clipboard_features.h"
#include "standard/history.h"
#include "standard/memory.h"
#include "standard/number_entry.h"
#include "standard/operations.h"
#include "standard/percent_root.h"
#include "standard/result_format.h"
#include "standard/voice.h"

namespace korvex::standard {

// The three services are bundled into one CalculatorServices inside Calc, so each free function
// reaches clips, clipboard and focus through the Calc alone.
StandardCalculator::StandardCalculator(ProgramValues& values, ClipPlayer& clips,
                                       Clipboard& clipboard, WindowFocus& focus)
    : calc_(values, CalculatorServices(clips, clipboard, focus)) {}

void StandardCalculator::Load() {
  // The controls are built afresh: empty display in its load colour, hidden sign box, empty
  // memory box, every switch off, "不作处理" with "0" places, both timers stopped. The history
  // window never outlives the main window, so a load finds none.
  calc_.controls = Controls{};
  CalcState& state = calc_.state;
  state.Entering = false;
  state.MiniMode = false;
  state.PanelOpen = false;
  // GrandTotal is set to the text "0", not emptied, so reading it right after a load gives "0".
  SetText(state.GrandTotal, "0");
  state.SoundOn = false;
  state.ThousandSignOn = false;
  state.TwoRowsOn = false;
  // KeepHistoryWindow becomes true on every load, whatever it held before.
  calc_.values.KeepHistoryWindow = true;
  // Runs after every reset above, so it sees the fresh controls and state.
  MarkEntryStart(calc_);
}

// Only the controls are reset, including the history window part they hold; every state field and
// program value keeps its value.
void StandardCalculator::Unload() { calc_.controls = Controls{}; }

void StandardCalculator::LoadHistoryWindow() { standard::LoadHistoryWindow(calc_); }

void StandardCalculator::UnloadHistoryWindow() { standard::UnloadHistoryWindow(calc_); }

void StandardCalculator::Click(ControlId control) {
  Calc& calc = calc_;
  // The switch has no default, so a control not listed does nothing.
  switch (control) {
    case ControlId::Digit0:
      return PressZero(calc);
    case ControlId::Digit1:
    case ControlId::Digit2:
    case ControlId::Digit3:
    case ControlId::Digit4:
    case ControlId::Digit5:
    case ControlId::Digit6:
    case ControlId::Digit7:
    case ControlId::Digit8:
    case ControlId::Digit9:
      // The digit is the control's distance from Digit0, which relies on Digit1 to Digit9
      // following Digit0 in order in ControlId; for example, Digit7 gives 7.
      return PressDigit(calc, static_cast<int>(control) - static_cast<int>(ControlId::Digit0));
    case ControlId::DoubleZero:
      return PressDoubleZero(calc);
    case ControlId::DecimalPoint:
      return PressDecimalPoint(calc);
    case ControlId::Backspace:
      return PressBackspace(calc);
    case ControlId::ClearEntry:
      return PressClearEntry(calc);
    case ControlId::ClearAll:
      return PressClearAll(calc);
    case ControlId::ChangeSign:
      return PressChangeSign(calc);
    case ControlId::Plus:
      return PressOperator(calc, signs::kPlus);
    case ControlId::Minus:
      return PressOperator(calc, signs::kMinus);
    case ControlId::Times:
      return PressOperator(calc, signs::kTimes);
    case ControlId::DividedBy:
      return PressOperator(calc, signs::kDivide);
    case ControlId::Equals:
      return PressEquals(calc);
    case ControlId::Percent:
      return PressPercent(calc);
    case ControlId::SquareRoot:
      return PressSquareRoot(calc);
    case ControlId::MemoryAdd:
      return MemoryAdd(calc);
    case ControlId::MemorySubtract:
      return MemorySubtract(calc);
    case ControlId::MemoryRecall:
      return MemoryRecall(calc);
    case ControlId::MemoryClear:
      return MemoryClear(calc);
    case ControlId::GrandTotal:
      return ShowGrandTotal(calc);
    case ControlId::TwoRowsSwitch:
      return ToggleTwoRows(calc);
    case ControlId::SeparatorsSwitch:
      return ToggleThousandSign(calc);
    case ControlId::VoiceSwitch:
      return ToggleSound(calc);
    case ControlId::AutoCopySwitch:
      return ToggleAutoCopy(calc);
    case ControlId::CaptureSwitch:
      return TogglePaste(calc);
    // Only the logic's share is done here, loading the history window into the controls; the
    // window shows it.
    case ControlId::HistoryButton:
      return standard::LoadHistoryWindow(calc);
    case ControlId::CopyKey:
      return CopyKey(calc);
    // These controls change nothing in the calculator; the window acts on them itself.
    case ControlId::InformationPanel:
    case ControlId::ExpressionCalculator:
    case ControlId::MortgageCalculator:
    case ControlId::Exit:
      return;
  }
}

// A character maps to at most one control, which is clicked. That control is returned only when
// the window must also act on it, so the caller can finish the click.
std::optional<ControlId> StandardCalculator::TypeCharacter(int character) {
  const std::optional<ControlId> target = ControlForCharacter(character);
  if (!target) return std::nullopt;
  Click(*target);
  if (IsWindowControl(*target)) return target;
  return std::nullopt;
}

// One release may match several controls, and each is clicked in the order given. If more than one
// of them is a window control, the last one is returned.
std::optional<ControlId> StandardCalculator::ReleaseKey(int key_code, int modifiers) {
  const ReleaseTargets targets = ControlsForRelease(key_code, modifiers);
  std::optional<ControlId> for_window;
  for (std::size_t i = 0; i < targets.count; ++i) {
    Click(targets.controls[i]);
    if (IsWindowControl(targets.controls[i])) for_window = targets.controls[i];
  }
  return for_window;
}

// Esc is treated exactly as a click on kCancelButton.
void StandardCalculator::PressEscape() { Click(kCancelButton); }

void StandardCalculator::ChooseCut(int index) { standard::ChooseCut(calc_, index); }

void StandardCalculator::ChooseDot(int index) { standard::ChooseDot(calc_, index); }

void StandardCalculator::TickReadOut() { ReadOutTick(calc_); }

void StandardCalculator::TickCapture() { CaptureTick(calc_); }

// These frame flags are stored as given, with no other work; Load later resets PanelOpen and
// MiniMode to false.
void StandardCalculator::SetDocked(bool docked) { calc_.state.Docked = docked; }

void StandardCalculator::SetPanelOpen(bool open) { calc_.state.PanelOpen = open; }

void StandardCalculator::SetMiniMode(bool mini) { calc_.state.MiniMode = mini; }

}  // namespace korvex::standard

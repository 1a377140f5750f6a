/*
 * Wraps the standard calculator for the soak, on an in-memory clip player, clipboard and focus
 * plus a ProgramValues module, and loads it once at construction. Apply maps each event kind to
 * the matching calculator call or service flag. Controls that leave the window unload it and load
 * it again.
 */
#include "soak/key_soak_rig.h"

namespace korvex::soak {

using standard::ControlId;

// The services are declared before calculator_, so they already exist when it is built with
// references to them.
KeySoakRig::KeySoakRig() : calculator_(module_, clips_, clipboard_, focus_) { calculator_.Load(); }

void KeySoakRig::Apply(const KeyEvent& event) {
  switch (event.kind) {
    case EventKind::Click: {
      const auto control = static_cast<ControlId>(event.code);
      calculator_.Click(control);
      // The calculator handles the click first and the rig acts second, so any reload comes after
      // the calculator's own response.
      if (standard::IsWindowControl(control)) PerformWindowControl(control);
      return;
    }
    case EventKind::Type:
      // TypeCharacter and ReleaseKey return a control only when the key leads to one, and that
      // control is then treated like a clicked window control.
      if (const auto control = calculator_.TypeCharacter(event.code))
        PerformWindowControl(*control);
      return;
    case EventKind::Release:
      if (const auto control = calculator_.ReleaseKey(event.code, event.modifiers))
        PerformWindowControl(*control);
      return;
    case EventKind::Escape:
      return calculator_.PressEscape();
    case EventKind::ChooseCut:
      return calculator_.ChooseCut(event.code);
    case EventKind::ChooseDot:
      return calculator_.ChooseDot(event.code);
    case EventKind::Clipboard:
      clipboard_.text = event.text;
      return;
    case EventKind::ClipboardHeld:
      clipboard_.broken = event.code != 0;
      return;
    case EventKind::PlayerBroken:
      clips_.broken = event.code != 0;
      return;
    case EventKind::TickCapture:
      // A stopped timer does not tick.
      if (calculator_.controls().capture_timer.enabled) calculator_.TickCapture();
      return;
    case EventKind::TickReadOut:
      if (calculator_.controls().read_out_timer.enabled) calculator_.TickReadOut();
      return;
    case EventKind::Frame:
      // Frame codes other than 0, 1 or 2 change nothing.
      if (event.code == 0) calculator_.SetDocked(event.modifiers != 0);
      if (event.code == 1) calculator_.SetPanelOpen(event.modifiers != 0);
      if (event.code == 2) calculator_.SetMiniMode(event.modifiers != 0);
      return;
    case EventKind::Reload:
      return Reload();
  }
}

void KeySoakRig::PerformWindowControl(ControlId control) {
  // Only exit and the two other calculators reload; every other window control returns with
  // nothing further done.
  if (control == ControlId::Exit || control == ControlId::ExpressionCalculator ||
      control == ControlId::MortgageCalculator)
    Reload();
}

void KeySoakRig::Reload() {
  // As the program leaves the window: the history window may close now, and goes first.
  module_.KeepHistoryWindow = false;
  calculator_.UnloadHistoryWindow();
  calculator_.Unload();
  calculator_.Load();
}

}  // namespace korvex::soak

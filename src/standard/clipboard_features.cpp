/*
 * Handles the copy and clipboard-capture switches and takes a number from the clipboard into the
 * display. TogglePaste enables the capture timer, which drives CaptureTick. CaptureTick reads the
 * clipboard only while the paste switch shows on.
 */
#include "standard/clipboard_features.h"

#include "common/utf8_text.h"
#include "standard/history.h"
#include "standard/number_reading.h"
#include "standard/result_format.h"

namespace korvex::standard {

void ToggleAutoCopy(Calc& calc) {
  ImageSwitch& copy = calc.controls.auto_copy_switch;
  copy.picture = copy.picture == pictures::kCopyOff ? pictures::kCopyOn : pictures::kCopyOff;
}

void TogglePaste(Calc& calc) {
  ImageSwitch& paste = calc.controls.capture_switch;
  // Turning the switch on also starts the capture timer, and turning it off stops it.
  const bool switch_on = paste.picture == pictures::kPasteOff;
  calc.controls.capture_timer.enabled = switch_on;
  paste.picture = switch_on ? pictures::kPasteOn : pictures::kPasteOff;
}

void SwitchCaptureOff(Calc& calc) { calc.controls.capture_switch.picture = pictures::kPasteOff; }

void CopyResultIfAuto(Calc& calc) {
  if (calc.controls.auto_copy_switch.picture == pictures::kCopyOn)
    calc.services.SetClipboardText(Display(calc));
}

void CopyKey(Calc& calc) { calc.services.SetClipboardText(WithoutSeparators(Display(calc))); }

// Accepts only digits with at most one point and at least one digit: "0." and ".5" pass, while
// "0", "." and "" do not.
bool IsCapturable(std::string_view text) {
  bool point = false;
  bool digit = false;
  bool nonzero = false;
  for (char c : text) {
    if (c == '.') {
      if (point) return false;
      point = true;
    } else if (c >= '0' && c <= '9') {
      digit = true;
      nonzero |= c != '0';
    } else {
      return false;
    }
  }
  // A point alone is no number the arithmetic could read, so it is not taken either.
  if (!digit) return false;
  return point || nonzero;
}

void CaptureTick(Calc& calc) {
  if (!calc.controls.capture_timer.enabled) return;
  if (calc.controls.capture_switch.picture == pictures::kPasteOn) {
    const std::string clipboard = calc.services.ClipboardText();
    // The text is cut to the display's length limit before the check, so a longer number is taken
    // truncated.
    SetText(calc.state.CaptureText, utf8::Left(clipboard, MaxDisplayLength(calc)));
    if (IsCapturable(TextOf(calc.state.CaptureText))) TakeCapturedNumber(calc);
  }
  // Regrouping runs on every tick of the enabled timer, whether or not a number was taken.
  GroupThousands(calc);
}

void TakeCapturedNumber(Calc& calc) {
  CalcState& state = calc.state;
  Display(calc) = TextOf(state.CaptureText);
  // While a sign is shown, the accumulator and the pending sign are kept.
  if (state.AfterEquals && calc.controls.sign.text.empty()) {
    // A number taken after a result begins a new calculation.
    state.AfterEquals = false;
    SetText(state.Accumulator, "");
    SetText(state.PendingSign, "");
  }
  state.Entering = true;
  MarkEntryStart(calc);
}

}  // namespace korvex::standard

#pragma once

#include <string>

#include "common/program_values.h"
#include "soak/key_event.h"
#include "standard/calculator_services.h"
#include "standard/standard_calculator.h"
#include "tests/support/recording_services.h"

namespace korvex::soak {

/// The standard calculator of one soak sequence, on in-memory services, freshly loaded; events
/// reach it as the window hands them over.
class KeySoakRig {
 public:
  KeySoakRig();
  KeySoakRig(const KeySoakRig&) = delete;
  KeySoakRig& operator=(const KeySoakRig&) = delete;

  /// Performs the event. A control that leads away from the window (exit, the other calculators)
  /// unloads it, and the user comes straight back, so the window loads again.
  void Apply(const KeyEvent& event);

  const standard::StandardCalculator& calculator() const { return calculator_; }

 private:
  void PerformWindowControl(standard::ControlId control);
  void Reload();

  ProgramValues module_;
  // A broken player or clipboard fails every use, as a player without a device or a clipboard
  // another program holds does.
  recording::RecordingClipPlayer clips_;
  recording::RecordingClipboard clipboard_;
  recording::RecordingFocus focus_;
  standard::StandardCalculator calculator_;
};

}  // namespace korvex::soak

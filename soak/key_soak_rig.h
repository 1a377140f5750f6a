#pragma once

#include <string>

#include "common/clip_player.h"
#include "common/clipboard.h"
#include "common/module1.h"
#include "soak/key_event.h"
#include "standard/services.h"
#include "standard/standard_calculator.h"

namespace korvex::soak {

/// A sound device that can go away: then every clip fails, as a player without a device does.
class SoakClipPlayer : public ClipPlayer {
 public:
  void Play(const std::string& name) override;
  bool gone = false;
};

/// The clipboard in memory; while another program holds it, every use of it fails.
class SoakClipboard : public Clipboard {
 public:
  std::string Text() const override;
  void SetText(const std::string& value) override;
  std::string text;
  bool held = false;
};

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
  class NoFocus : public standard::WindowFocus {
    void FocusWindow() override {}
  };
  void PerformWindowControl(standard::ControlId control);
  void Reload();

  Module1 module_;
  SoakClipPlayer clips_;
  SoakClipboard clipboard_;
  NoFocus focus_;
  standard::StandardCalculator calculator_;
};

}  // namespace korvex::soak

#include "standard/calculator_services.h"

namespace korvex::standard {

// A calculator key must never fail because of the desktop around it: whatever a service throws
// ends that service call, and the key goes on as if the service had done nothing.

void CalculatorServices::Play(const std::string& name) noexcept {
  try {
    clips_.Play(name);
  } catch (...) {
  }
}

std::string CalculatorServices::ClipboardText() noexcept {
  try {
    return clipboard_.Text();
  } catch (...) {
    return {};
  }
}

void CalculatorServices::SetClipboardText(const std::string& text) noexcept {
  try {
    clipboard_.SetText(text);
  } catch (...) {
  }
}

void CalculatorServices::FocusWindow() noexcept {
  try {
    focus_.FocusWindow();
  } catch (...) {
  }
}

}  // namespace korvex::standard

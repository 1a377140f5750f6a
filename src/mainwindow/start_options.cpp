/*
 * Turns the `CommandOptions` text into the same clicks and choices a user would make on the
 * standard calculator, once the window has loaded. The result tells the caller whether "/mi" was
 * present.
 */
#include "mainwindow/start_options.h"

#include <string_view>

namespace korvex::mainwindow {

bool ApplyStartOptions(standard::StandardCalculator& calc, const ProgramValues& values) {
  using standard::ControlId;
  const std::string_view options = values.CommandOptions;
  // Matching is by substring anywhere in the text, so the order of the switches, their spacing and
  // any extra characters after them make no difference.
  const auto has = [&](std::string_view option) {
    return options.find(option) != std::string_view::npos;
  };
  // Every switch is off after the load, so each click switches its feature on.
  if (has("/f3")) calc.Click(ControlId::VoiceSwitch);
  if (has("/ac")) calc.Click(ControlId::AutoCopySwitch);
  if (has("/ag")) calc.Click(ControlId::CaptureSwitch);
  if (has("/qf")) calc.Click(ControlId::SeparatorsSwitch);
  constexpr int kRound = 2;
  constexpr int kCutOff = 1;
  const bool places = values.StartDecimals >= 0 && values.StartDecimals <= 4;
  if (has("/u")) {
    calc.ChooseCut(kRound);
    if (places) calc.ChooseDot(values.StartDecimals);
  }
  // When both "/u" and "/c" appear, cut-off is chosen second and stays; decimals apply only for 0
  // to 4, so `StartDecimals` 6 keeps the cut choice but leaves the dot alone.
  if (has("/c")) {
    calc.ChooseCut(kCutOff);
    if (places) calc.ChooseDot(values.StartDecimals);
  }
  return has("/mi");
}

}  // namespace korvex::mainwindow

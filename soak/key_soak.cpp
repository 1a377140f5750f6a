#include "soak/key_soak.h"

#include <exception>

#include "common/utf8_text.h"
#include "soak/calculator_rules.h"
#include "soak/key_soak_rig.h"

namespace korvex::soak {
namespace {

void Count(const standard::StandardCalculator& calc, KeySoakFigures& figures) {
  const std::string& display = calc.controls().T_Show.text;
  ++figures.events;
  if (IsCalculatorMessage(display)) {
    ++figures.messages;
    return;
  }
  if (display.find('E') != std::string::npos) ++figures.exponent_forms;
  if (utf8::Length(display) > static_cast<std::size_t>(calc.module().MaxDisplayLen))
    ++figures.over_limit;
}

}  // namespace

std::optional<SequenceFailure> RunKeySequence(std::uint64_t seed, std::size_t max_length,
                                              KeySoakFigures& figures, std::ostream* replay) {
  Rng rng(seed);
  const std::size_t length =
      std::uniform_int_distribution<std::size_t>(1, std::max<std::size_t>(max_length, 1))(rng);
  KeySoakRig rig;
  ++figures.sequences;
  for (std::size_t number = 1; number <= length; ++number) {
    const KeyEvent event = RandomKeyEvent(rng);
    const standard::StandardCalculator& calc = rig.calculator();
    const std::string before = calc.controls().T_Show.text;
    const LengthRule rule = RuleFor(event, calc);
    std::optional<std::string> failure;
    try {
      rig.Apply(event);
      failure = CheckAfterEvent(before, rule, calc);
    } catch (const std::exception& error) {
      failure = std::string("threw: ") + error.what();
    } catch (...) {
      failure = "threw something that is no exception";
    }
    if (replay) {
      *replay << number << "\t" << Describe(event) << "\t-> \"" << calc.controls().T_Show.text
              << "\"\t" << calc.module().HistoryLine << "\n";
    }
    if (failure) return SequenceFailure{seed, number, Describe(event), *failure};
    Count(calc, figures);
  }
  return std::nullopt;
}

}  // namespace korvex::soak

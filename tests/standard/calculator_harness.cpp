/*
 * Drives a StandardCalculator built on recording services from a line of space-separated keys,
 * then compares what it left with an Expect. The constructor hands the values and the three
 * recording services to the calculator and loads it. Run splits the line and passes each key to
 * Key, which turns it into clicks, timer ticks, list choices or clipboard text. Clips, Var and Get
 * read back the played clips, named variables and control states, and ExpectState checks only the
 * Expect fields that are set. The StandardKeys test runs each row's keys on a fresh harness and
 * checks the result.
 */
#include "calculator_harness.h"

#include <map>

#include "standard/state_query.h"

namespace korvex::standard::testing {

// calculator is declared after values, clips, clipboard and focus, so all four are already
// constructed when it is given them.
CalculatorHarness::CalculatorHarness() : calculator(values, clips, clipboard, focus) {
  calculator.Load();
}

void CalculatorHarness::Run(std::string_view keys) {
  while (!keys.empty()) {
    // A doubled or trailing space yields an empty key, which is skipped; "12 ＋" gives the keys
    // "12" and "＋".
    const std::size_t space = keys.find(' ');
    const std::string_view key = keys.substr(0, space);
    if (!key.empty()) Key(key);
    if (space == std::string_view::npos) break;
    keys.remove_prefix(space + 1);
  }
}

void CalculatorHarness::Key(std::string_view key) {
  // Captions are looked up first, so "00" is one DoubleZero click and not two Digit0 clicks, while
  // "." is not a caption and falls to the digit branch.
  static const std::map<std::string_view, ControlId> kCaptions{
      {"00", ControlId::DoubleZero},   {"←", ControlId::Backspace},
      {"+/-", ControlId::ChangeSign},  {"C", ControlId::ClearEntry},
      {"AC", ControlId::ClearAll},     {"＋", ControlId::Plus},
      {"－", ControlId::Minus},        {"×", ControlId::Times},
      {"÷", ControlId::DividedBy},     {"＝", ControlId::Equals},
      {"%", ControlId::Percent},       {"√", ControlId::SquareRoot},
      {"M+", ControlId::MemoryAdd},    {"M-", ControlId::MemorySubtract},
      {"MR", ControlId::MemoryRecall}, {"MC", ControlId::MemoryClear},
      {"GT", ControlId::GrandTotal},
  };
  if (const auto caption = kCaptions.find(key); caption != kCaptions.end()) {
    calculator.Click(caption->second);
  } else if (key.find_first_not_of("0123456789.") == std::string_view::npos) {
    for (char c : key)
      calculator.Click(
          c == '.' ? ControlId::DecimalPoint
                   : static_cast<ControlId>(static_cast<int>(ControlId::Digit0) + (c - '0')));
  } else if (key.starts_with("cut=")) {
    // Only the one character after "=" is read, so "cut=12" chooses 1.
    calculator.ChooseCut(key[4] - '0');
  } else if (key.starts_with("dot=")) {
    calculator.ChooseDot(key[4] - '0');
  } else if (key.starts_with("clip=")) {
    // Only the recording clipboard changes here; the calculator first sees the text on a later
    // tick1.
    clipboard.text = std::string(key.substr(5));
  } else if (key == "tick1") {
    calculator.TickCapture();
  } else if (key == "tickS") {
    calculator.TickReadOut();
  } else if (key == "load") {
    calculator.Load();
  } else if (key == "unload") {
    calculator.Unload();
  } else if (const auto control = FindControl(key)) {
    calculator.Click(*control);
  } else if (key == "CopyKey") {
    calculator.Click(ControlId::CopyKey);
  } else {
    // ADD_FAILURE marks the test failed but lets Run carry on with the keys after this one.
    ADD_FAILURE() << "unknown key in a test: " << key;
  }
}

// Names are joined by single spaces with none at the end; no clips played gives "".
std::string CalculatorHarness::Clips() const {
  std::string joined;
  for (const std::string& name : clips.played) {
    if (!joined.empty()) joined += ' ';
    joined += name;
  }
  return joined;
}

std::string CalculatorHarness::Var(std::string_view name) const {
  const auto value =
      ReadVariable(calculator.state(), calculator.controls(), calculator.values(), name);
  // A missing name fails the test, yet "" is still returned so the caller's comparison runs and
  // reports too.
  EXPECT_TRUE(value.has_value()) << "no variable " << name;
  return value.value_or("");
}

std::string CalculatorHarness::Get(std::string_view query) const {
  const auto value = ReadControl(calculator.controls(), query);
  EXPECT_TRUE(value.has_value()) << "no control state " << query;
  return value.value_or("");
}

void PrintTo(const KeyCase& row, std::ostream* out) { *out << row.keys; }

void ExpectState(const CalculatorHarness& h, const Expect& expect) {
  const Controls& controls = h.calculator.controls();
  // Each field is checked only when the row set it, so a row states only what it means to show.
  if (expect.display) {
    EXPECT_EQ(controls.display.text, *expect.display) << "display";
  }
  if (expect.color) {
    const Rgb& c = controls.display.color;
    // The channels are printed through int{} so they appear as numbers in the failure message.
    EXPECT_TRUE(c == *expect.color)
        << "display colour " << int{c.red} << "," << int{c.green} << "," << int{c.blue};
  }
  if (expect.sign) {
    EXPECT_EQ(controls.sign.text, *expect.sign) << "sign box";
    // An expected "" requires the sign box to be hidden as well as empty.
    EXPECT_EQ(controls.sign.visible, !expect.sign->empty()) << "sign box visible";
  }
  if (expect.line) {
    EXPECT_EQ(h.values.HistoryLine, *expect.line) << "HistoryLine";
  }
  if (expect.history) {
    EXPECT_EQ(controls.history_window.box.text, *expect.history) << "history";
  }
  if (expect.total) {
    EXPECT_EQ(h.Var("GrandTotal"), *expect.total) << "grand total";
  }
  if (expect.memory) {
    EXPECT_EQ(controls.memory.text, *expect.memory) << "memory";
  }
  if (expect.accumulator) {
    EXPECT_EQ(h.Var("Accumulator"), *expect.accumulator) << "Accumulator";
  }
  if (expect.clips) {
    EXPECT_EQ(h.Clips(), *expect.clips) << "clips";
  }
  if (expect.clipboard) {
    EXPECT_EQ(h.clipboard.text, *expect.clipboard) << "clipboard";
  }
}

TEST_P(StandardKeys, Sequence) {
  CalculatorHarness harness;
  harness.Run(GetParam().keys);
  // The trace starts after Run, so it labels failures from ExpectState but not an unknown-key
  // failure raised while the keys ran.
  SCOPED_TRACE(GetParam().keys);
  ExpectState(harness, GetParam().expect);
}

// Each row's name becomes its test name, so names in one table must differ and suit a test name.
std::string CaseName(const ::testing::TestParamInfo<KeyCase>& info) { return info.param.name; }

}  // namespace korvex::standard::testing

/*
 * Checks capture from the clipboard and copying to it on the standard calculator. A table of key
 * lines runs through the shared StandardKeys test: Img_Paste switches capture on, clip= puts text
 * on the clipboard and tick1 lets the timer take it, while Img_Copy and CopyKey put the display on
 * the clipboard. Separate tests give one clipboard text at a time to a fresh harness to see which
 * texts are taken. Others check the picture and timer states, the limit under two rows and a
 * clipboard that cannot be used.
 */
#include <string>

#include "calculator_harness.h"
#include "standard/clipboard_features.h"

namespace korvex::standard::testing {
namespace {

// Each row starts from a fresh harness. In AutoCopyTakesCutResult, 1 ÷ 3 is copied as
// "0.333333333333", fourteen characters, the same length a capture is cut to.
const KeyCase kClipboardCases[] = {
    {"CaptureReplacesResultAndStartsAfresh",
     "2 ＋ 3 ＝ Img_Paste clip=3.14 tick1",
     {.display = "3.14", .accumulator = ""}},
    {"CapturedNumberIsTheOperand", "12 ＋ Img_Paste clip=30 tick1 ＝", {.display = "42"}},
    {"CapturedNumberExtendedByDigits", "Img_Paste clip=30 tick1 5", {.display = "305"}},
    {"CaptureAddsNothingToLine", "Img_Paste clip=30 tick1", {.line = "● "}},
    {"CaptureCutToLimit", "Img_Paste clip=12345678901234abc tick1", {.display = "12345678901234"}},
    {"CaptureRegroups", "Img_ThousandSign Img_Paste clip=1234567 tick1", {.display = "1,234,567"}},
    {"OperatorSwitchesCaptureOff",
     "Img_Paste clip=5 tick1 ＋ clip=7 tick1",
     {.display = "5", .sign = "＋"}},
    {"AutoCopyWithSeparators",
     "Img_Copy Img_ThousandSign 1234567 ＋ 0 ＝",
     {.display = "1,234,567", .clipboard = "1,234,567"}},
    {"CopyKeyWithoutSeparators",
     "Img_ThousandSign 1234567 ＋ 0 ＝ CopyKey",
     {.clipboard = "1234567"}},
    {"CopyKeyOnEmptyDisplayPutsEmptyText", "clip=old CopyKey", {.clipboard = ""}},
    {"AutoCopyOffLeavesClipboard", "clip=old 2 ＋ 3 ＝", {.clipboard = "old"}},
    {"AutoCopyTakesCutResult", "Img_Copy 1 ÷ 3 ＝", {.clipboard = "0.333333333333"}},
};

// CaseName makes each row's name its test name.
INSTANTIATE_TEST_SUITE_P(StandardClipboard, StandardKeys, ::testing::ValuesIn(kClipboardCases),
                         CaseName);

TEST(StandardCapture, WhichClipboardTextsAreTaken) {
  struct Row {
    std::string clipboard;
    std::string shown;  // "" when the text is not taken
  };
  const std::string ten_megabytes(10'000'000, '9');
  // "0" and "000" are refused while "0.0", "5." and "007" are taken, and a single "." is refused.
  // "12345678901234abc" keeps its first fourteen characters, but a null byte as the fourteenth
  // character refuses the whole text.
  const Row rows[] = {
      {"1,234", ""},
      {"-5", ""},
      {"1e5", ""},
      {"12 34", ""},
      {"0", ""},
      {"000", ""},
      {"0.0", "0.0"},
      {"5.", "5."},
      {".5", ".5"},
      {"007", "007"},
      {"2012/09/28", ""},
      {".", ""},
      {"", ""},
      {"１２", ""},
      {"1.2.3", ""},
      {"12345678901234abc", "12345678901234"},
      // Only the first MaxDisplayLen characters are ever looked at, however much follows.
      {ten_megabytes, "99999999999999"},
      {"12345678901234" + std::string(10'000'000, '\xff'), "12345678901234"},
      {std::string(10'000'000, '\xff'), ""},
      {ten_megabytes.substr(0, 13) + std::string(1, '\0') + ten_megabytes, ""},
      // Bytes that are no UTF-8 and control characters are no digits.
      {"12\xc3", ""},
      {"\xff\xfe"
       "12",
       ""},
      {"\xc0\xb0", ""},
      {"\xed\xa0\x80"
       "5",
       ""},
      {"12\r\n", ""},
      {"\t7", ""},
      {"\x01\x02\x1b[2J", ""},
      {std::string("5\0", 2), ""},
  };
  for (const Row& row : rows) {
    // Only the first 20 bytes and the size are traced, keeping the ten-megabyte rows readable.
    SCOPED_TRACE(row.clipboard.substr(0, 20) + " (" + std::to_string(row.clipboard.size()) +
                 " bytes)");
    CalculatorHarness harness;
    harness.clipboard.text = row.clipboard;
    harness.Run("Img_Paste tick1");
    EXPECT_EQ(harness.calculator.controls().display.text, row.shown);
    // Entering is "True" exactly for the rows whose text was shown.
    EXPECT_EQ(harness.Var("Entering"), row.shown.empty() ? "False" : "True");
  }
}

TEST(StandardCapture, TimerKeepsRunningAfterTypingSwitchesCaptureOff) {
  CalculatorHarness harness;
  harness.Run("Img_Paste");
  // Get reads the picture and timer states by control query; the expected values are whatever
  // those queries report.
  EXPECT_EQ(harness.Get("Img_Paste"), "6");
  EXPECT_EQ(harness.Get("Timer1.enabled"), "yes");
  // Typing 3 after the capture changes the picture state but leaves Timer1 enabled.
  harness.Run("clip=5 tick1 3");
  EXPECT_EQ(harness.Get("Img_Paste"), "5");
  EXPECT_EQ(harness.Get("Timer1.enabled"), "yes");
  harness.Run("Img_Paste");  // the picture shows off, so the click switches capture on again
  EXPECT_EQ(harness.Get("Img_Paste"), "6");
  // This second click, made with capture on, switches capture off and only then is Timer1
  // disabled.
  harness.Run("Img_Paste");
  EXPECT_EQ(harness.Get("Timer1.enabled"), "no");
}

TEST(StandardCapture, CaptureLimitFollowsTwoRowSwitch) {
  CalculatorHarness harness;
  harness.clipboard.text = "1234567890123456789";
  // With two rows on, the nineteen-digit text is cut to fifteen characters rather than fourteen.
  harness.Run("Img_TwoRows Img_Paste tick1");
  EXPECT_EQ(harness.calculator.controls().display.text, "123456789012345");
  EXPECT_EQ(harness.Var("CaptureText"), "123456789012345");
}

TEST(StandardCapture, ClipboardThatCannotBeUsedChangesNothing) {
  CalculatorHarness harness;
  harness.Run("Img_Copy 12 ＋ 3 Img_Paste");
  // The clipboard breaks after capture is on, so the tick, the auto copy on ＝ and CopyKey all meet
  // it. The display still shows 12 ＋ 3 = 15 and nothing is put.
  harness.clipboard.broken = true;
  harness.Run("tick1 ＝ CopyKey");
  EXPECT_EQ(harness.calculator.controls().display.text, "15");
  EXPECT_TRUE(harness.clipboard.puts.empty());
}

}  // namespace
}  // namespace korvex::standard::testing

/*
 * Tests EvaluateExpression, which reads the typed text and previous result from an
 * ExpressionWindowState and writes the new caption back to result. It reports failures through a
 * message box and, when auto_copy is set, puts the caption on the clipboard. The fixture keeps one
 * window, box and clipboard for each test, so the table loops clear the recordings before every
 * case. In every case here a failure keeps the previous result, with a zero added before a leading
 * point, and leaves the expression as typed. LoadedExpressionWindow gives the starting state for a
 * start mode.
 */
#include "expression/evaluate_expression.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/recording_services.h"

namespace korvex::expression {
namespace {

class ExpressionWindow : public ::testing::Test {
 protected:
  // Evaluates `typed` in a window that shows `previous` as its last result.
  void Evaluate(const std::string& typed, const std::string& previous, bool auto_copy) {
    window.expression = typed;
    window.result = previous;
    window.auto_copy = auto_copy;
    EvaluateExpression(window, box, clipboard);
  }

  ExpressionWindowState window;
  recording::RecordingMessageBox box;
  recording::RecordingClipboard clipboard;
};

struct CaptionCase {
  const char* typed;
  const char* caption;  // with "7" as the previous result
  bool message;
};

// Captions hold at most 14 characters and are cut, not rounded. 2/3 shows as 0.666666666666, and
// 123456789*987654321 as the first 14 characters of 1.21932631112635E+17. Degree results show a
// small error, as sin(30) gives 0.499999999999.
TEST_F(ExpressionWindow, CaptionTable) {
  const CaptionCase cases[] = {
      {"2*cos(60)", "0.999999999999", false},
      {"sin(30)", "0.499999999999", false},
      {"tan(45)", "0.999999999999", false},
      {"cos(90)", "-3.49148133884", false},
      {"COS ( 60 )", "0.499999999999", false},
      {"sin(30)+sin(30)", "0.999999999999", false},
      {"cos(30)+cos(60)", "-0.08638757663", false},
      {"cos(30.5)", "0.609055976106", false},
      {"1/3", "0.333333333333", false},
      {"10/3", "3.333333333333", false},
      {"2/3", "0.666666666666", false},
      {"0.1+0.2", "0.3", false},
      {"-2^2", "-4", false},
      {"2^10", "1024", false},
      {"123456789*987654321", "1.219326311126", false},
      {"1e-5", "1E-05", false},
      {"-1/3", "-0.33333333333", false},
      {"sqr(2)", "1.414213562373", false},
      {"10 mod 3", "1", false},
      {"10 \\ 3", "3", false},
      {"round(2.5)", "2", false},
      {"abs(-1.5)+int(2.7)+fix(-2.7)+sgn(-3)", "0.5", false},
      {"atn(1)*4", "3.141592653589", false},
      // the value is shown and the message comes too when only a degree argument failed
      {"cos(30+15)", "0.525321988817", true},
      {"cos(x)+sin(30)", "7", true},
      // no value: the previous result stays
      {"cos()", "7", true},
      {"1/0", "7", true},
      {"log(0)", "7", true},
      {"2++", "7", true},
      {"1＋1", "7", true},
      {"sqr(-1)", "7", true},
      {"", "7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // The recordings would otherwise pile up across cases, since the fixture lives for the whole
    // loop.
    box.shown.clear();
    clipboard.puts.clear();
    Evaluate(c.typed, "7", true);
    EXPECT_EQ(window.result, c.caption);
    EXPECT_EQ(window.expression, c.typed);
    // ASSERT ends this case before shown[0] is read whenever the count is wrong.
    ASSERT_EQ(box.shown.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(box.shown[0].icon, MessageIcon::Critical);
      EXPECT_EQ(box.shown[0].title, "表达式错误");
      EXPECT_EQ(box.shown[0].text, "表达式有错误，请检查运算符或函数是否正确。");
    }
    // With auto_copy on, each evaluation puts exactly one text on the clipboard: the caption left
    // after it, which is the previous "7" when evaluation failed.
    EXPECT_EQ(clipboard.puts, std::vector<std::string>{c.caption});
  }
}

std::string Repeat(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// Long or deeply nested input must still end in a caption or the previous result. For the megabyte
// of signs, 1,000,000 minus signs is an even count, so the value is 5.
TEST_F(ExpressionWindow, MegabyteAndDeepExpressions) {
  const std::size_t deep = 10'000;
  const struct {
    const char* name;
    std::string typed;
    const char* caption;  // with "7" as the previous result
    bool message;
  } cases[] = {
      {"a megabyte sum", Repeat("1+", 500'000) + "1", "500001", false},
      {"a megabyte of spaces around a number", Repeat(" ", 1'000'000) + "2^3", "8", false},
      {"a megabyte of signs", Repeat("-", 1'000'000) + "5", "5", false},
      {"nested ten thousand deep", Repeat("(", deep) + "6" + Repeat(")", deep), "6", false},
      {"functions nested ten thousand deep", Repeat("abs(", deep) + "-3" + Repeat(")", deep), "3",
       false},
      {"degree functions nested ten thousand deep", Repeat("sin(", deep) + "0" + Repeat(")", deep),
       "0", true},
      {"a megabyte ending in an operator", Repeat("1+", 500'000), "7", true},
      {"nested ten thousand deep, never closed", Repeat("(", deep) + "1", "7", true},
      // Appended, not "1" + text: GCC 12 at -O3 warns falsely (-Wrestrict) about the prepend.
      {"closed ten thousand times too often", std::string("1").append(Repeat(")", deep)), "7",
       true},
      {"a megabyte of digits", Repeat("9", 1'000'000), "7", true},
      {"a megabyte of bytes that are no UTF-8", Repeat("\xff", 1'000'000), "7", true},
      {"a megabyte of control characters", Repeat("\x01\r\n\t", 250'000), "7", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    box.shown.clear();
    // auto_copy is off here, so these cases leave the clipboard alone and only the caption and the
    // message count are checked.
    Evaluate(c.typed, "7", false);
    EXPECT_EQ(window.result, c.caption);
    EXPECT_EQ(box.shown.size(), c.message ? 1u : 0u);
    EXPECT_EQ(window.expression, c.typed);
  }
}

// The first call sets result to "3" from an empty previous result, and the failed second call
// keeps it. auto_copy is off for both calls, so nothing is copied.
TEST_F(ExpressionWindow, ClipboardOnlyWithAutoCopy) {
  Evaluate("1+2", "", false);
  Evaluate("1/0", "3", false);
  EXPECT_EQ(window.result, "3");
  EXPECT_TRUE(clipboard.puts.empty());

  // A failure before any result copies the empty caption.
  Evaluate("1/0", "", true);
  EXPECT_EQ(clipboard.puts, std::vector<std::string>{""});
}

// A failure re-shows the previous caption with a zero put before a leading point, keeping any
// minus sign first: ".5" becomes "0.5" and "-.5" becomes "-0.5". The fixed text is also what gets
// copied.
TEST_F(ExpressionWindow, CaptionStartingWithPointGetsZero) {
  Evaluate("1/0", ".5", true);
  EXPECT_EQ(window.result, "0.5");
  Evaluate("1/0", "-.5", true);
  EXPECT_EQ(window.result, "-0.5");
  EXPECT_EQ(clipboard.puts, (std::vector<std::string>{"0.5", "-0.5"}));
}

TEST(ExpressionWindowLoad, AutoCopyTickedOnlyForStartMode7) {
  // The modes on both sides of 7 show that only 7 turns on auto_copy. Every mode starts with an
  // empty expression and an empty result.
  for (const std::int16_t mode : {0, 1, 2, 6, 7, 8}) {
    SCOPED_TRACE(mode);
    const ExpressionWindowState window = LoadedExpressionWindow(mode);
    EXPECT_EQ(window.auto_copy, mode == 7);
    EXPECT_EQ(window.expression, "");
    EXPECT_EQ(window.result, "");
  }
}

}  // namespace
}  // namespace korvex::expression

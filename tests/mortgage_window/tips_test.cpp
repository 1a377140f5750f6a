// Which tips each event shows, checked against the shape of the texts rather than the pieces.
#include "mortgage/tips.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace korvex::mortgage {
namespace {

// Splits only on "\r\n", so a lone "\n" or "\r" stays inside a line where the checks below catch
// it. The piece after the last separator is always pushed: "a\r\nb" gives two lines, and a text
// ending in "\r\n" gives an empty last line that fails the indent check.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

bool StartsWith(std::string_view text, std::string_view start) {
  // substr clamps to the text, so a text shorter than start compares unequal instead of throwing.
  return text.substr(0, start.size()) == start;
}

TEST(Tips, TheDefaultTextIsEightIndentedParagraphsWithoutOuterBreaks) {
  const std::string text = TipsText(FillTips(), TipEvent::WindowOpens);
  const std::vector<std::string> lines = Lines(text);
  // Eight lines means exactly seven separators; a break at either end would add an empty line.
  // ASSERT stops the test, so lines[7] below is only read when it exists.
  ASSERT_EQ(lines.size(), 8u);
  for (const std::string& line : lines) {
    EXPECT_TRUE(StartsWith(line, "    ")) << line;
    // With the four-space prefix passed, a non-space fifth character makes the indent exactly four
    // spaces.
    EXPECT_NE(line[4], ' ') << line;
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    EXPECT_EQ(line.find('\r'), std::string::npos) << line;
  }
  EXPECT_TRUE(StartsWith(lines[0], "    Korvex按揭贷款计算器，可以帮您"));
  EXPECT_TRUE(StartsWith(lines[3], "    按揭贷款还款一般有两种方式。"));
  EXPECT_TRUE(StartsWith(lines[6], "    按照整个还款期计算"));
  // The credit record paragraph closes the default text; the float paragraph is not in it.
  EXPECT_TRUE(StartsWith(lines[7], "    按照目前的政策，贷款申请人有不良信用记录"));
  // The whole text is searched, so the float paragraph may not appear anywhere, not just at a line
  // start.
  EXPECT_EQ(text.find("根据当时不同的政策"), std::string::npos);
}

TEST(Tips, EachEventShowsItsTip) {
  struct Case {
    const char* name;
    TipEvent event;
    std::size_t lines;
    const char* first;
    const char* last;
  };
  // For single-tip events the first and last line are the same line, so the last prefix is a
  // shorter start of the first.
  const Case cases[] = {
      {"window opens", TipEvent::WindowOpens, 8, "    Korvex按揭", "    按照目前的政策"},
      {"frame background", TipEvent::FrameBackground, 8, "    Korvex按揭", "    按照目前的政策"},
      {"first tab", TipEvent::FirstTabChosen, 8, "    Korvex按揭", "    按照目前的政策"},
      {"window background", TipEvent::WindowBackground, 7, "    Korvex按揭",
       "    按照整个还款期计算"},
      {"second tab", TipEvent::SecondTabChosen, 1, "    公积金贷款，根据目前的政策",
       "    公积金贷款"},
      {"rate focused", TipEvent::RateFocused, 1, "    基准利率是中国人民银行公布", "    基准利率"},
      {"float focused", TipEvent::FloatFocused, 1, "    根据当时不同的政策和贷款方式",
       "    根据当时"},
      {"birth year focused", TipEvent::BirthYearFocused, 1, "    银行贷款一般不会发放给太年轻",
       "    银行贷款"},
  };
  const TipsArray tips = FillTips();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> lines = Lines(TipsText(tips, c.event));
    // ASSERT inside the loop ends the whole test at the first wrong count, and later cases are not
    // run.
    ASSERT_EQ(lines.size(), c.lines);
    EXPECT_TRUE(StartsWith(lines.front(), c.first)) << lines.front();
    EXPECT_TRUE(StartsWith(lines.back(), c.last)) << lines.back();
  }
}

TEST(Tips, TheArrayKeepsTheIndentApartFromTheTipsItStarts) {
  const TipsArray tips = FillTips();
  // Index 0 holds only the indent, kept apart from the first tip at index 1.
  EXPECT_EQ(tips[0], "    ");
  // The pieces that continue the default text start on a new line; the single tips do not.
  EXPECT_TRUE(StartsWith(tips[2], "\r\n    "));
  EXPECT_TRUE(StartsWith(tips[4], "\r\n    "));
  // These pieces carry no indent, yet every built line starts with four spaces, so the indent is
  // added when the text is built.
  for (std::size_t index : {1u, 3u, 5u, 6u, 7u}) EXPECT_NE(tips[index][0], ' ') << index;
  // No piece ends with a break, which keeps a built text free of a trailing one.
  for (const std::string& tip : tips) EXPECT_FALSE(tip.ends_with("\r\n")) << tip;
}

}  // namespace
}  // namespace korvex::mortgage

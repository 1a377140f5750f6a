/*
 * Tests how CheckCommandLine turns a command line into a StartDecision: the window to open, an
 * error text when the line is refused, the start mode, the decimal places and the option string. A
 * table feeds each case through the check, and compares mode and decimals only for accepted lines.
 * StartProgram is then run against recording doubles. A refused line shows one critical message
 * box and opens nothing, while an accepted one opens its window and copies the decision into
 * ProgramValues.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include "app/start_up.h"
#include "tests/support/recording_services.h"

namespace korvex {
namespace {

// Builds the megabyte-long lines; Repeat("/qf", 333'334), for example, gives 1'000'002 characters.
std::string Repeat(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

struct Case {
  std::string command_line;
  std::string_view error;  // empty: accepted
  // Refused cases always expect StartWindow::None; mode and decimals are then left unchecked.
  StartWindow window;
  int start_mode;
  int start_decimals;
};

TEST(CommandLine, Table) {
  // A default-constructed view, equal to an empty error, marks an accepted line.
  const std::string_view ok;
  const Case cases[] = {
      {"", ok, StartWindow::Standard, 0, 0},
      {"/F3 /QF", ok, StartWindow::Standard, 0, 0},
      {"/f2x", kErrorLength, StartWindow::None, 0, 0},
      {"/u", kErrorLength, StartWindow::None, 0, 0},
      {"/f7", ok, StartWindow::Mortgage, 0, 0},
      {"/F7", ok, StartWindow::Mortgage, 0, 0},
      {"/f7/mi", kErrorF7, StartWindow::None, 0, 0},
      {"/mi/f7", kErrorF7, StartWindow::None, 0, 0},
      {"/f2", ok, StartWindow::Expression, 1, 0},
      {"/f2/ac", ok, StartWindow::Expression, 7, 0},
      {"/ac /f2", ok, StartWindow::Expression, 7, 0},
      {"/f2/mi", kErrorF2, StartWindow::None, 0, 0},
      {"/f2/ac/mi", kErrorF2, StartWindow::None, 0, 0},
      {"/f2/f7", kErrorF2, StartWindow::None, 0, 0},
      {"/u2/c3", kErrorUWithC, StartWindow::None, 0, 0},
      {"/u2/c3/f7", kErrorF7, StartWindow::None, 0, 0},
      {"/u2", ok, StartWindow::Standard, 0, 2},
      {"/c0", ok, StartWindow::Standard, 0, 0},
      {"/ac/c3", ok, StartWindow::Standard, 6, 3},
      {"/ac", ok, StartWindow::Standard, 6, 0},
      {"/zz", ok, StartWindow::Standard, 0, 0},
      {"abc", ok, StartWindow::Standard, 0, 0},
      {"/U4/QF/MI", ok, StartWindow::Standard, 0, 4},
      // Only 0 to 4 places can be chosen; anything else after "/u" or "/c" is refused.
      {"/u5", kErrorLength, StartWindow::None, 0, 0},
      {"/cx", kErrorLength, StartWindow::None, 0, 0},
      {"/u/", kErrorLength, StartWindow::None, 0, 0},
      {"ab/u", kErrorLength, StartWindow::None, 0, 0},
      // Characters count, not bytes: three Han characters are one group.
      {"中文字", ok, StartWindow::Standard, 0, 0},
      {"中文", kErrorLength, StartWindow::None, 0, 0},
      // A megabyte is checked like any other command line.
      {Repeat("/qf", 333'334), ok, StartWindow::Standard, 0, 0},
      {Repeat(" ", 1'000'000), ok, StartWindow::Standard, 0, 0},
      {"/f2" + Repeat("/ac", 333'333), kErrorF2, StartWindow::None, 0, 0},
      {Repeat("/mi", 333'333) + "/f7", kErrorF7, StartWindow::None, 0, 0},
      {"/u2" + Repeat("/ag", 333'332) + "/c3", kErrorUWithC, StartWindow::None, 0, 0},
      {Repeat("/ac", 333'333) + "/u4", ok, StartWindow::Standard, 6, 4},
      {Repeat("x", 1'000'000), kErrorLength, StartWindow::None, 0, 0},
      {Repeat("\xff", 999'999), ok, StartWindow::Standard, 0, 0},
  };
  for (const Case& c : cases) {
    // Only the first 40 characters go into the trace, so a megabyte line does not flood a failure
    // message.
    SCOPED_TRACE(c.command_line.substr(0, 40));
    const StartDecision d = CheckCommandLine(c.command_line);
    EXPECT_EQ(d.error, c.error);
    EXPECT_EQ(d.window, c.window);
    // A refused decision is judged by its error and window alone.
    if (c.error.empty()) {
      EXPECT_EQ(d.StartMode, c.start_mode);
      EXPECT_EQ(d.StartDecimals, c.start_decimals);
    }
  }
}

TEST(CommandLine, OptionsAreLowerCasedWithoutSpaces) {
  // Spaces are dropped and letters lowered, so " /F3  /Qf " becomes "/f3/qf".
  EXPECT_EQ(CheckCommandLine(" /F3  /Qf ").CommandOptions, "/f3/qf");
  EXPECT_TRUE(HasOption("/f3/qf", "/qf"));
  EXPECT_FALSE(HasOption("/f3/qf", "/ac"));
}

// Keeps every window StartProgram asks for, in order, so a test can check for none or exactly one.
class RecordingOpener : public WindowOpener {
 public:
  void Open(StartWindow window) override { opened.push_back(window); }
  std::vector<StartWindow> opened;
};

TEST(StartUp, RefusedLineShowsOneErrorBoxAndOpensNothing) {
  ProgramValues m;
  m.HistoryLine = "stale";
  recording::RecordingMessageBox box;
  RecordingOpener opener;
  EXPECT_FALSE(StartProgram(m, "/u2/c3", box, opener));
  ASSERT_EQ(box.shown.size(), 1u);
  EXPECT_EQ(box.shown[0].icon, MessageIcon::Critical);
  EXPECT_EQ(box.shown[0].title, "参数错误");
  EXPECT_EQ(box.shown[0].text, kErrorUWithC);
  EXPECT_TRUE(opener.opened.empty());
  // Even a refused start replaces the stale HistoryLine, here with "● ".
  EXPECT_EQ(m.HistoryLine, "● ");
}

TEST(StartUp, AcceptedLineOpensItsWindowAndSetsTheValues) {
  ProgramValues m;
  recording::RecordingMessageBox box;
  RecordingOpener opener;
  EXPECT_TRUE(StartProgram(m, "/AC /c3", box, opener));
  EXPECT_TRUE(box.shown.empty());
  EXPECT_EQ(opener.opened, std::vector<StartWindow>{StartWindow::Standard});
  EXPECT_EQ(m.CommandOptions, "/ac/c3");
  EXPECT_EQ(m.StartMode, 6);
  EXPECT_EQ(m.StartDecimals, 3);
  // StartProgram also sets MaxDisplayLen, which is 14 for this line.
  EXPECT_EQ(m.MaxDisplayLen, 14);
}

}  // namespace
}  // namespace korvex

// Inputs too large or too odd for a scenario file, through the whole program in korvex-driver:
// each gives its answer and the program goes on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soak/driver_process.h"

namespace {

using korvex::soak::DriverProcess;

// Reserving first keeps each of the multi-megabyte strings built below to a single allocation.
std::string Repeat(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// A whole-program run: the driver's command-line arguments, the script lines sent to it, and the
// lines it must print before its exit status.
struct HostileRun {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> script;
  std::vector<std::string> answers;
};

// Runs the script and returns every line the driver printed, then its exit as "exit status N".
std::vector<std::string> Answers(const HostileRun& run) {
  // Every run sends the driver's error output to the same file under the test temp directory.
  const std::string errors = ::testing::TempDir() + "korvex-hostile-input.err";
  DriverProcess driver(KORVEX_DRIVER, run.arguments, errors);
  EXPECT_TRUE(driver.started());
  for (const std::string& line : run.script) driver.Send(line);
  // The driver echoes this marker after the whole script, so the loop below knows every earlier
  // answer has arrived once the marker comes back.
  driver.Send("echo end of script");
  std::vector<std::string> lines;
  bool timed_out = false;
  // The loop ends on the marker or when ReadLine returns no line; timed_out is checked after the
  // loop so that a stall fails the run.
  while (auto line = driver.ReadLine(120'000, timed_out)) {
    if (*line == "end of script") break;
    lines.push_back(*line);
  }
  EXPECT_FALSE(timed_out);
  // The exit status is turned into text and appended, so one vector comparison covers both the
  // printed lines and how the process ended.
  lines.push_back(korvex::soak::DescribeStatus(driver.Finish(120'000)));
  return lines;
}

// The fields in these expected message lines are separated by the two characters backslash and t,
// as the escaped literal spells them.
const std::string kExpressionError =
    "critical\\t表达式错误\\t表达式有错误，请检查运算符或函数是否正确。";
const std::string kAmountError =
    "critical\\t关键性错误\\t您输入的贷款金额似乎不正确，请检查后重新输入。";

TEST(DriverHostileInput, EachGivesItsAnswerAndTheProgramGoesOn) {
  const std::string ten_megabytes(10'000'000, '9');
  const std::string hundred_digits = "1" + std::string(99, '0');
  // Ten arguments of 33,333 copies of "/qf" each: 10 × 33,333 × 3 = 999,990 bytes of command line.
  const std::vector<std::string> megabyte_arguments(10, Repeat("/qf", 33'333));
  // The same megabyte with "/f2" appended; the expected answers show the start refused, with
  // running answered "no".
  std::vector<std::string> refused_arguments = megabyte_arguments;
  refused_arguments.push_back("/f2");
  // In the first run the expected T_Show text is fourteen nines, not the ten-megabyte clipboard.
  const HostileRun runs[] = {
      {"ten megabytes of digits on the clipboard",
       {},
       {"click Img_Paste", "clipboard " + ten_megabytes, "tick Timer1", "get T_Show", "running"},
       {"99999999999999", "yes"}},
      {"bytes that are no UTF-8 and control characters on the clipboard",
       {},
       {"click Img_Paste",
        "clipboard \xff\xfe"
        "12",
        "tick Timer1", "get T_Show", "clipboard 12\xc3", "tick Timer1", "get T_Show",
        "clipboard \x01\x02\\t7\\r\\n", "tick Timer1", "get T_Show",
        "clipboard " + Repeat("\xff", 10'000'000), "tick Timer1", "get T_Show", "clipboard 42",
        "tick Timer1", "get T_Show", "running"},
       {"", "", "", "", "42", "yes"}},
      {"a megabyte expression and one nested ten thousand deep",
       {"/f2"},
       {"set T_BDS " + Repeat("1+", 500'000) + "1", "click Cmd_BDS", "get L_BDS", "message",
        "set T_BDS " + Repeat("(", 10'000) + "6" + Repeat(")", 10'000), "click Cmd_BDS",
        "get L_BDS", "set T_BDS " + Repeat("(", 10'000) + "6", "click Cmd_BDS", "get L_BDS",
        "message", "set T_BDS " + Repeat("\xff\x01", 500'000), "click Cmd_BDS", "message",
        "running"},
       {"500001", "", "6", "6", kExpressionError, kExpressionError, "yes"}},
      {"hundred-digit amounts",
       {"/f7"},
       {"set Combo_Years 20", "set T_lilv 6", "set T_Cash " + hundred_digits, "click Cmd_OK",
        "get L_YG2", "message", "set T_Cash " + hundred_digits + ".5", "click Cmd_OK", "message",
        "get L_YG2", "running"},
       {"9.16666666666667E+100", "", kAmountError, "9.16666666666667E+100", "yes"}},
      {"an echo of the byte 1, which once stood for no answer at all",
       {},
       {"echo \x01", "running"},
       {"\x01", "yes"}},
      {"a command line of a megabyte",
       megabyte_arguments,
       {"running", "windows", "get Img_ThousandSign"},
       {"yes", "Ruvadavo", "12"}},
      {"a command line of a megabyte that is refused",
       refused_arguments,
       {"running", "message"},
       {"no", "critical\\t参数错误\\t您设置的启动参数错误。“/F2”参数只能与“/ac”参数合用。"}},
  };
  for (const HostileRun& run : runs) {
    SCOPED_TRACE(run.name);
    std::vector<std::string> expected = run.answers;
    // Every run, the refused command line included, must end with exit status 0.
    expected.push_back("exit status 0");
    EXPECT_EQ(Answers(run), expected);
  }
}

}  // namespace

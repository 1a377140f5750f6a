/*
 * Checks AnswerBeforeWindows, which decides from the command line and the environment whether the
 * program answers and exits before any window opens. AnswerFor gives it an environment reader
 * backed by a map and two string streams, then gathers the optional status and each stream's text
 * into an Answer. A nullopt status with no output means the start goes on. Help prints HelpText to
 * out with status 0, and a missing display gives one error line on err with status 1.
 * UnreachableDisplayLine is checked on its own, from DisplaySetting values.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "app/start_up.h"
#include "app/usual_options.h"

namespace korvex {
namespace {

using Environment = std::map<std::string, std::string>;

// The reader captures the map by reference, so it must not outlive the map. A name absent from the
// map reads as nullptr, like an unset variable, while a present but empty value reads as an empty
// C string.
EnvironmentReader ReaderOf(const Environment& environment) {
  return [&environment](const char* name) -> const char* {
    const auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
  };
}

struct Answer {
  std::optional<int> status;
  std::string out, err;
};

Answer AnswerFor(const std::vector<std::string_view>& arguments, const Environment& environment) {
  std::ostringstream out, err;
  Answer answer;
  // The caller's environment outlives this call, so the reader's reference stays valid for as long
  // as AnswerBeforeWindows can use it.
  answer.status = AnswerBeforeWindows(arguments, ReaderOf(environment), out, err);
  answer.out = out.str();
  answer.err = err.str();
  return answer;
}

TEST(UsualOptions, AnsweredAloneWithoutAnyDisplay) {
  const Environment no_display;
  // --version is answered even when no display variable is set at all.
  EXPECT_EQ(AnswerFor({"--version"}, no_display).out, "korvex 5.0.232\n");
  for (std::string_view help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const Answer a = AnswerFor({help}, no_display);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.out, HelpText());
    EXPECT_EQ(a.err, "");
  }
  // The help names every option the command line takes, and the usual ones.
  for (std::string_view option : {"/f2", "/f7", "/ac", "/u0", "/c4", "/mi", "/f3", "/ag", "/qf",
                                  "参数错误", "--help", "-h", "--version"}) {
    // Each option only has to appear somewhere in the help text; neither its position nor the
    // words around it are checked.
    EXPECT_NE(HelpText().find(option), std::string::npos) << option;
  }
}

TEST(UsualOptions, AnythingElseIsTheProgramsOwnCommandLine) {
  // With a display these go on to the start, where the command line's rules answer them.
  const Environment display{{"DISPLAY", ":0"}};
  // A usual option mixed with other arguments is not answered here, and neither is a near miss in
  // spelling or case.
  const std::vector<std::vector<std::string_view>> lines = {
      {},     {"/f2"},    {"--help", "/f2"}, {"/f2", "--version"},
      {"-H"}, {"--HELP"}, {"--versions"},    {"-help"}};
  for (const auto& line : lines) {
    const Answer a = AnswerFor(line, display);
    EXPECT_EQ(a.status, std::nullopt) << a.out;
    EXPECT_EQ(a.out + a.err, "");
  }
}

struct DisplayCase {
  const char* name;
  std::vector<std::string_view> arguments;
  Environment environment;
  const char* missing;  // the variables the error line names; null: the start goes on
};

TEST(DisplayCheck, OneLineAndStatusOneOnlyWhenThePlatformHasNoDisplay) {
  // Going by these cases, empty variables count as unset. A -platform or --platform argument wins
  // over QT_QPA_PLATFORM. Text after a colon in the platform is ignored, a list passes here when
  // its second entry's display is set, offscreen needs no display, and -platform with no value
  // falls back to the no-platform check.
  const DisplayCase cases[] = {
      {"nothing at all", {}, {}, "DISPLAY 和 WAYLAND_DISPLAY 均"},
      {"empty variables", {}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, "DISPLAY 和"},
      {"X11 by default", {}, {{"DISPLAY", ":0"}}, nullptr},
      {"Wayland by default", {}, {{"WAYLAND_DISPLAY", "wayland-0"}}, nullptr},
      {"xcb chosen, only Wayland",
       {},
       {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "wayland-0"}},
       "（DISPLAY 未设置）"},
      {"wayland chosen, only X11",
       {},
       {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
       "（WAYLAND_DISPLAY 未设置）"},
      {"xcb with options", {}, {{"QT_QPA_PLATFORM", "xcb:nograb"}, {"DISPLAY", ":1"}}, nullptr},
      {"a list, its second has one",
       {},
       {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
       nullptr},
      {"offscreen needs none", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, nullptr},
      {"the argument before the variable",
       {"-platform", "xcb"},
       {{"QT_QPA_PLATFORM", "offscreen"}},
       "（DISPLAY 未设置）"},
      {"the argument's display", {"--display", ":2", "-platform", "xcb"}, {}, nullptr},
      {"offscreen by argument", {"--platform", "offscreen"}, {}, nullptr},
      {"a platform option without its value", {"-platform"}, {}, "DISPLAY 和"},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Answer a = AnswerFor(c.arguments, c.environment);
    EXPECT_EQ(a.out, "");
    if (c.missing == nullptr) {
      EXPECT_EQ(a.status, std::nullopt);
      EXPECT_EQ(a.err, "");
      continue;
    }
    EXPECT_EQ(a.status, 1);
    EXPECT_TRUE(a.err.starts_with("korvex: ")) << a.err;
    EXPECT_NE(a.err.find(c.missing), std::string::npos) << a.err;
    // The only newline must be the last character. For an empty err both sides would be npos, so
    // the starts_with check above is what rules that case out.
    EXPECT_EQ(a.err.find('\n'), a.err.size() - 1) << a.err;
  }
}

TEST(DisplayCheck, AnUnreachableDisplayIsNamedInOneLine) {
  const struct {
    DisplaySetting setting;
    std::vector<std::string_view> named;
  } cases[] = {
      {{"xcb", ":97", ""}, {"DISPLAY=:97", "平台 xcb"}},
      {{"", ":1", "wayland-9"}, {"DISPLAY=:1", "WAYLAND_DISPLAY=wayland-9"}},
  };
  for (const auto& c : cases) {
    // The expected fragments show the first string as the platform, the second as DISPLAY and the
    // third as WAYLAND_DISPLAY; each value that is set must appear in the line.
    const std::string line = UnreachableDisplayLine(c.setting);
    EXPECT_TRUE(line.starts_with("korvex: ")) << line;
    EXPECT_EQ(line.find('\n'), line.size() - 1) << line;
    for (std::string_view name : c.named) EXPECT_NE(line.find(name), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace korvex

/*
 * StartProgram resets the values a start needs, checks the command line, and either shows the
 * error or opens the chosen window through the WindowOpener. AnswerBeforeWindows handles the usual
 * options and a missing display before Qt is started.
 */
#include "start_up.h"

#include <ostream>
#include <string>

#include "app/usual_options.h"

namespace korvex {

bool StartProgram(ProgramValues& values, std::string_view command_line, MessageBox& box,
                  WindowOpener& opener) {
  values.HistoryLine = std::string(kHistoryLineStart);
  values.MaxDisplayLen = kDefaultMaxDisplayLen;

  StartDecision decision = CheckCommandLine(command_line);
  // The command options are stored even when the line is refused; the start decimals and start
  // mode are stored only on success.
  values.CommandOptions = decision.CommandOptions;
  if (!decision.error.empty()) {
    box.Show(MessageIcon::Critical, std::string(kCommandLineErrorTitle), decision.error);
    // main ends with status 2 on this result.
    return false;
  }
  values.StartDecimals = decision.StartDecimals;
  values.StartMode = decision.StartMode;
  opener.Open(decision.window);
  return true;
}

std::optional<int> AnswerBeforeWindows(const std::vector<std::string_view>& arguments,
                                       const EnvironmentReader& environment, std::ostream& out,
                                       std::ostream& err) {
  if (const std::optional<std::string> answer = UsualOptionAnswer(arguments)) {
    out << *answer << std::flush;
    return 0;
  }
  // This check runs after the usual options, so an option such as --help is still answered when
  // there is no display.
  const std::string missing = MissingDisplayLine(ReadDisplaySetting(arguments, environment));
  if (!missing.empty()) {
    err << missing << std::flush;
    return 1;
  }
  return std::nullopt;
}

}  // namespace korvex

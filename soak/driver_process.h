#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvex::soak {

/// A running korvex-driver: lines go to its standard input, its answers come from its standard
/// output, and its standard error goes to a file for the sanitizers' reports.
class DriverProcess {
 public:
  /// Starts `path` with `arguments` (the program's command line); false from started() when it
  /// could not be started.
  DriverProcess(const std::string& path, const std::vector<std::string>& arguments,
                const std::string& error_file);
  ~DriverProcess();
  DriverProcess(const DriverProcess&) = delete;
  DriverProcess& operator=(const DriverProcess&) = delete;

  bool started() const { return pid_ > 0; }
  /// Sends `line` and a line feed; false when the driver no longer reads.
  bool Send(std::string_view line);
  /// The next line it printed; nullopt when its output has ended or nothing came for
  /// `timeout_ms` (then `timed_out` is set).
  std::optional<std::string> ReadLine(int timeout_ms, bool& timed_out);
  /// Closes its input and waits for it to end: the wait status, or -1 when it had to be killed
  /// after `timeout_ms`.
  int Finish(int timeout_ms);

 private:
  pid_t pid_ = -1;
  int to_driver_ = -1;
  int from_driver_ = -1;
  std::string buffer_;
};

/// A wait status as words: "exit status N" or "killed by signal N".
std::string DescribeStatus(int status);

}  // namespace korvex::soak

// Starts a program on the X display and measures what a user feels of its start: the time from
// exec to its first window being mapped, its resident memory once it has settled, and the CPU
// time all its threads use while nobody touches it. Prints one line:
//
//   map_ms=123.4 map_cpu_ms=98.7 rss_kb=45678 idle_cpu_ms=0.0
//
// map_cpu_ms is the CPU time the program had used when its window was mapped: on a machine
// shared with other work it says what the start costs where the wall-clock time also counts the
// waiting for a processor.
// Usage: korvex-window-watch [--settle SECONDS] [--idle SECONDS] [--timeout SECONDS] -- PROGRAM
// [ARGS...]. Plain Xlib, so the watcher itself adds nothing of a toolkit to the figures.

#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  double settle_seconds = 2.0;
  double idle_seconds = 5.0;
  double timeout_seconds = 30.0;
  std::vector<char*> command;
};

std::optional<Options> ReadOptions(int argc, char* argv[]) {
  Options options;
  int i = 1;
  // Each option takes the word after it.
  for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
    if (i + 1 >= argc) return std::nullopt;
    const double value = std::atof(argv[i + 1]);
    if (std::strcmp(argv[i], "--settle") == 0)
      options.settle_seconds = value;
    else if (std::strcmp(argv[i], "--idle") == 0)
      options.idle_seconds = value;
    else if (std::strcmp(argv[i], "--timeout") == 0)
      options.timeout_seconds = value;
    else
      return std::nullopt;
  }
  for (++i; i < argc; ++i) options.command.push_back(argv[i]);
  if (options.command.empty()) return std::nullopt;
  options.command.push_back(nullptr);
  return options;
}

// Resident set size in kB, as the kernel counts it for the process.
long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// CPU time of every thread of the process in nanoseconds. schedstat counts in nanoseconds, where
// the clock-tick figures of /proc/PID/stat would hide anything under 10 ms.
long long CpuNs(pid_t pid) {
  long long total = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream schedstat(task.path() / "schedstat");
    long long on_cpu = 0;
    if (schedstat >> on_cpu) total += on_cpu;
  }
  return total;
}

void Stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int i = 0; i < 50; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Waits for the first top-level window that is mapped and not override-redirect (menus and
// tooltips are); nullopt when the program died or the time ran out first.
std::optional<Clock::time_point> WaitForMap(Display* display, pid_t pid, Clock::time_point end) {
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (Clock::now() < end) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) return Clock::now();
    }
    if (waitpid(pid, nullptr, WNOHANG) == pid) return std::nullopt;
    poll(&connection, 1, 5);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::cerr << "usage: korvex-window-watch [--settle S] [--idle S] [--timeout S] -- PROGRAM "
                 "[ARGS...]\n";
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "korvex-window-watch: cannot open the display\n";
    return 2;
  }
  // Top-level windows are children of the root: their map shows up as a root substructure event.
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point started = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 2;
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(options->command[0], options->command.data());
    std::perror("korvex-window-watch: exec");
    _exit(127);
  }

  const auto timeout = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(options->timeout_seconds));
  const std::optional<Clock::time_point> mapped = WaitForMap(display, pid, started + timeout);
  if (!mapped) {
    std::cerr << "korvex-window-watch: no window of " << options->command[0] << " was mapped\n";
    Stop(pid);
    return 1;
  }
  const double map_ms = std::chrono::duration<double, std::milli>(*mapped - started).count();
  const long long map_cpu_ns = CpuNs(pid);

  std::this_thread::sleep_for(std::chrono::duration<double>(options->settle_seconds));
  const long rss_kb = ResidentKb(pid);
  const long long cpu_before = CpuNs(pid);
  std::this_thread::sleep_for(std::chrono::duration<double>(options->idle_seconds));
  const long long cpu_after = CpuNs(pid);
  const bool alive = waitpid(pid, nullptr, WNOHANG) == 0;
  Stop(pid);
  XCloseDisplay(display);
  if (!alive) {
    std::cerr << "korvex-window-watch: " << options->command[0] << " ended while idle\n";
    return 1;
  }
  std::printf("map_ms=%.1f map_cpu_ms=%.1f rss_kb=%ld idle_cpu_ms=%.1f\n", map_ms,
              static_cast<double>(map_cpu_ns) / 1e6, rss_kb,
              static_cast<double>(cpu_after - cpu_before) / 1e6);
  return 0;
}

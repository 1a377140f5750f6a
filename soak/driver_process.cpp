/*
 * Runs a driver program as a child process joined by two pipes. Lines passed to Send go to its
 * standard input, ReadLine splits its standard output into lines, and its standard error goes to a
 * file. Finish closes the input and waits for the child while draining its output. The destructor
 * closes any pipe end still open and kills and reaps a child still running. If the spawn fails,
 * Send and ReadLine fail instead of blocking, because no process holds the child's ends.
 */
#include "soak/driver_process.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <cerrno>
#include <chrono>
#include <thread>

// The child inherits the parent's environment through this.
extern char** environ;

namespace korvex::soak {

DriverProcess::DriverProcess(const std::string& path, const std::vector<std::string>& arguments,
                             const std::string& error_file) {
  // A driver that dies while a line is on its way must not take the soak with it.
  signal(SIGPIPE, SIG_IGN);
  // The "in" pipe carries parent to child and the "out" pipe carries child to parent; index 0
  // reads and index 1 writes.
  int in[2];
  int out[2];
  if (pipe(in) != 0) return;
  if (pipe(out) != 0) {
    close(in[0]);
    close(in[1]);
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, the pipe ends are duplicated onto standard input and output, and then all four
  // originals are closed. Without the closes, the child's own copy of in[1] would keep its input
  // open after Finish.
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // The error file is truncated at each start.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, error_file.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);

  std::vector<char*> argv;
  // argv[0] is the path, and the list ends with a null pointer; posix_spawn needs non-const char
  // pointers.
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  // On a failed spawn, pid_ stays unset and the destructor kills nothing.
  if (posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ) == 0) pid_ = pid;
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes the child's ends. Without closing out[1], ReadLine would never see end of
  // file after the child exits.
  close(in[0]);
  close(out[1]);
  to_driver_ = in[1];
  from_driver_ = out[0];
}

DriverProcess::~DriverProcess() {
  if (to_driver_ >= 0) close(to_driver_);
  if (from_driver_ >= 0) close(from_driver_);
  if (pid_ > 0) {
    // Killing and then waiting reaps the child, so it does not linger as a zombie.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

// Appends the newline and loops over partial writes, retrying on EINTR. Because SIGPIPE is
// ignored, a driver that has died makes the write fail and Send returns false.
bool DriverProcess::Send(std::string_view line) {
  std::string text(line);
  text.push_back('\n');
  std::size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = write(to_driver_, text.data() + sent, text.size() - sent);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

// A line already buffered is returned without reading. The timeout covers the whole call, not each
// read. End of file or a read error returns nullopt with timed_out false.
std::optional<std::string> DriverProcess::ReadLine(int timeout_ms, bool& timed_out) {
  timed_out = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd ready{from_driver_, POLLIN, 0};
    // Once the deadline has passed, poll is called with zero and returns at once.
    const int polled = poll(&ready, 1, static_cast<int>(std::max<long long>(left.count(), 0)));
    if (polled < 0 && errno == EINTR) continue;
    if (polled == 0) {
      timed_out = true;
      return std::nullopt;
    }
    char chunk[65536];
    const ssize_t n = read(from_driver_, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    // A return of zero means the driver closed its output; a partial line left in the buffer is
    // not returned.
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

// Closing the input lets a driver reading to end of input finish by itself.
int DriverProcess::Finish(int timeout_ms) {
  if (to_driver_ >= 0) {
    close(to_driver_);
    to_driver_ = -1;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  while (pid_ > 0) {
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    if (done == pid_) {
      pid_ = -1;
      return status;
    }
    // Any wait error other than EINTR, such as having no child, stops the wait.
    if (done < 0 && errno != EINTR) break;
    if (std::chrono::steady_clock::now() > deadline) break;
    // What it still prints is read and dropped, so that a full pipe cannot hold it up.
    pollfd ready{from_driver_, POLLIN, 0};
    // The five-millisecond poll also paces the loop while the child is still running.
    if (poll(&ready, 1, 5) > 0) {
      char chunk[65536];
      // After end of file or a read error, poll keeps reporting ready, so the sleep stops the loop
      // from spinning.
      if (read(from_driver_, chunk, sizeof chunk) <= 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  return -1;  // the destructor kills it
}

std::string DescribeStatus(int status) {
  // -1 is what Finish returns when the child does not end within its time.
  if (status == -1) return "no end within the time allowed";
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "wait status " + std::to_string(status);
}

}  // namespace korvex::soak

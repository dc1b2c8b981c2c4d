/*
 * Starts a child program with its standard output and standard error on one pipe, and gathers what
 * it prints in a string. Waiting for a text and waiting for the end both use the same reading
 * step, which polls the pipe against a single deadline set at construction. Finish reaps the child
 * and clears its id; from then on a zero id tells Signal and the destructor that there is nothing
 * to kill.
 */
#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <iterator>
#include <sstream>
#include <utility>

#include "engine/base/error.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::minutes kPatience{1};
constexpr int kKilledBySignal = 128;

double Seconds(timeval time) { return time.tv_sec + time.tv_usec / 1e6; }

}  // namespace

std::vector<std::string> Emulated(std::vector<std::string> command) {
#ifdef KV_EMULATOR
  if (!command.empty() && command[0].starts_with(KV_BUILD_FOLDER)) {
    std::istringstream words(KV_EMULATOR);
    // Splits the setting at white space, so that "emu -a" in front of "/b/test" gives three
    // arguments.
    command.insert(command.begin(), std::istream_iterator<std::string>(words), {});
  }
#endif
  return command;
}

Process::Process(std::vector<std::string> command) : deadline_(Clock::now() + kPatience) {
  command = Emulated(std::move(command));
  // These point into the strings of command, which must stay unchanged until the spawn. The list
  // ends with a null, as exec demands.
  std::vector<char*> argv;
  argv.reserve(command.size() + 1);
  for (std::string& argument : command) argv.push_back(argument.data());
  argv.push_back(nullptr);

  int ends[2];
  // Close-on-exec keeps the pipe out of other children. One that held the writing end would delay
  // the end of the output.
  if (pipe2(ends, O_CLOEXEC) != 0) throw Error(ErrorKind::Io, "no pipe: {}", std::strerror(errno));
  pipe_ = ends[0];

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
  const int failure = posix_spawnp(&id_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With this copy open, read would never report the end of the output.
  close(ends[1]);
  if (failure != 0) {
    // The destructor does not run when the constructor throws.
    close(pipe_);
    throw Error(ErrorKind::Io, "cannot run {}: {}", command[0], std::strerror(failure));
  }
}

Process::~Process() {
  close(pipe_);
  if (id_ == 0) return;
  Signal(SIGKILL);
  waitpid(id_, nullptr, 0);
}

const std::string& Process::AwaitOutput(std::string_view text) {
  while (output_.find(text) == std::string::npos) {
    if (!ReadMore()) throw Error(ErrorKind::NotFound, "no \"{}\" in:\n{}", text, output_);
  }
  return output_;
}

void Process::Signal(int number) const {
  // An id of 0 would make kill signal the caller's whole process group.
  if (id_ != 0) kill(id_, number);
}

ProcessResult Process::Finish() {
  while (ReadMore()) continue;
  int status = 0;
  rusage usage = {};
  // The id is cleared as it is used, so a second call throws and no later signal can reach a
  // reused id.
  if (id_ == 0 || wait4(std::exchange(id_, 0), &status, 0, &usage) < 0) {
    throw Error(ErrorKind::InvalidOperation, "there is no program to wait for");
  }
  // An exit with 3 gives 3, and a death by SIGKILL, which is 9, gives 137. Linux counts ru_maxrss
  // in kilobytes, hence the factor below.
  return {.status = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status),
          .output = output_,
          .peakBytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024,
          .cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime)};
}

bool Process::ReadMore() {
  char buffer[4096];
  // Rounded up, since 0.4 ms cut down to 0 would count as a timeout. A negative rest must not
  // reach poll, which would wait without limit.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
  pollfd readable = {.fd = pipe_, .events = POLLIN, .revents = 0};
  if (left <= 0 || poll(&readable, 1, static_cast<int>(left)) == 0) {
    throw Error(ErrorKind::Io, "the program does not end; its output begins:\n{:.4000}", output_);
  }
  const ssize_t count = read(pipe_, buffer, sizeof buffer);
  if (count > 0) output_.append(buffer, count);
  return count > 0;
}

}  // namespace kv

// Runs another program and collects what it prints.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

struct ProcessResult {
  int status;             // as a shell gives it: 128 plus the number of a fatal signal
  std::string output;     // standard output and standard error together
  std::size_t peakBytes;  // resident memory; never less than the caller's own at the launch
  double cpuSeconds;
};

// The command that starts a program. A cross-built test runs under an emulator, and so must the
// programs of its build; the kernel runs the machine's own, such as nginx and Xvfb.
std::vector<std::string> Emulated(std::vector<std::string> command);

// Waiting throws once the program has run for a minute, so one that hangs fails its test.
class Process {
 public:
  // The program, by path or from PATH, and then its arguments. It goes through Emulated.
  explicit Process(std::vector<std::string> command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();  // kills a program that still runs

  // Gives the output so far. Throws when the program ends without printing the text.
  const std::string& AwaitOutput(std::string_view text);
  void Signal(int number) const;
  ProcessResult Finish();

 private:
  bool ReadMore();  // false at the end of the output

  pid_t id_ = 0;
  int pipe_ = -1;
  std::string output_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace kv

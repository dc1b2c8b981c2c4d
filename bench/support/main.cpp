// kvbench [filter...]: measures the figures whose name contains a filter, or all of them.
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "bench/support/figure.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "support/temp_folder.h"

namespace kv::bench {
namespace {

enum Outcome { kMet = 0, kMissed = 1, kFailed = 2 };

// A script that fails is quick, so nothing measured after an error can be trusted.
Outcome Measure(const Figure& figure) {
  static bool errorLogged = false;
  Log::Hook() += [](const LogMessage& message) {
    if (message.type != LogType::Log && message.type != LogType::Warning) errorLogged = true;
  };
  Report report;
  Guarded([&] { figure.measure(report); });
  if (errorLogged) return kFailed;
  return report.Missed() ? kMissed : kMet;
}

// The engine's state is process-wide. The log is shown only when the figure fails.
bool IsMetInOwnProcess(const Figure& figure) {
  const TempFolder folder;
  const auto log = folder.Write("log", "");
  const pid_t child = fork();
  if (child == 0) {
    dup2(open(log.c_str(), O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    std::_Exit(Measure(figure));
  }

  int status = 0;
  const bool exited = child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status);
  const int outcome = exited ? WEXITSTATUS(status) : kFailed;
  if (outcome != kMet && outcome != kMissed) {
    fmt::print("  FAILED; its log begins:\n{:.4000}\n", ReadFile(log));
  }
  return outcome == kMet;
}

std::vector<Figure> Select(std::span<char*> filters) {
  std::vector<Figure> figures = Figure::All();
  std::erase_if(figures, [&](const Figure& figure) {
    const auto matches = [&](const char* filter) {
      return figure.name.find(filter) != std::string_view::npos;
    };
    return !filters.empty() && std::ranges::none_of(filters, matches);
  });
  std::ranges::sort(figures, {}, &Figure::name);
  return figures;
}

Outcome Run(std::span<char*> filters) {
  const std::vector<Figure> figures = Select(filters);
  if (figures.empty()) {
    fmt::print("No figure has such a name. There are:\n");
    for (const Figure& figure : Select({})) fmt::print("  {}\n", figure.name);
    return kFailed;
  }

  Report::PrintHeading();
  std::vector<std::string_view> missed;
  for (const Figure& figure : figures) {
    fmt::print("{}\n", figure.name);
    if (!IsMetInOwnProcess(figure)) missed.push_back(figure.name);
  }
  fmt::print("\n{} of {} figures met\n", figures.size() - missed.size(), figures.size());
  if (missed.empty()) return kMet;
  fmt::print("missed: {}\n", fmt::join(missed, ", "));
  return kMissed;
}

}  // namespace
}  // namespace kv::bench

int main(int argc, char** argv) {
  // A child must neither inherit unwritten lines nor lose its own.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  return kv::bench::Run({argv + 1, argv + argc});
}

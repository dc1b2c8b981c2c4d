// How long kvhost takes to reach the first line of a game's main script.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace kv::bench {
namespace {

constexpr int kStarts = 30;
constexpr std::string_view kFirstLine = "first line";

// Seconds from the start of the program to its first line; the program is then ended.
double TimeToFirstLine(const std::vector<std::string>& command) {
  const auto start = std::chrono::steady_clock::now();
  Process program(command);
  program.AwaitOutput(kFirstLine);
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  program.Finish();
  return taken.count();
}

// Each start is timed by the wall clock, which a busy machine stretches: the two take turns, and
// the quickest start of each counts.
const Figure kFigure("app/start", [](Report& report) {
  const TempFolder game;
  game.Write("resources/lua/main.lua",
             "print('first line') Engine.Application.Quit(0) function main() return {} end");
  const std::vector<std::string> host = {KV_HOST_PATH, game.Path(), "--headless", "--data",
                                         game.Path() / "data"};
  const std::vector<std::string> empty = {KV_EMPTY_PROGRAM_PATH};
  double hostBest = 1e9;
  double emptyBest = 1e9;
  for (int i = 0; i < kStarts; ++i) {
    hostBest = std::min(hostBest, TimeToFirstLine(host));
    emptyBest = std::min(emptyBest, TimeToFirstLine(empty));
  }
  report.CompareTimes("an empty headless game's first line, to an empty program's", hostBest,
                      emptyBest, 1.5);
});

}  // namespace
}  // namespace kv::bench

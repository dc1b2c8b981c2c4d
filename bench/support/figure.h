// A figure is a promise about speed or size, declared beside the code that measures it:
//
//   const Figure kFigure("world/culling", [](Report& report) {
//     Game game;
//     report.Compare({"10,000 boxes", CullByTree, CullOneByOne}, /*limit=*/0.2);
//     report.AtMost("allocations in a frame", CountAllocations(Game::Step), 0);
//   });
//
// Each figure runs in a process of its own, so it may boot its own game.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kv::bench {

// What counts is the thread's CPU time for one iteration. Where one pass does many items,
// `while (state.KeepRunningBatch(items))` makes that the time for one item.
using Benchmark = std::function<void(benchmark::State&)>;

struct Comparison {
  std::string name;
  Benchmark subject;
  Benchmark baseline;
};

// Measures, prints a row for each result, and remembers whether a limit was missed.
class Report {
 public:
  static void PrintHeading();

  // The subject may take `limit` times as long as its baseline.
  void Compare(const Comparison& comparison, double limit);
  // The same for work that the figure had to time itself, in seconds.
  void CompareTimes(std::string_view name, double subject, double baseline, double limit);
  // The same for the geometric mean of several ratios.
  void CompareMean(const std::vector<Comparison>& comparisons, double limit);
  void AtMost(std::string_view name, double value, double limit, std::string_view unit = {});
  // A time, in seconds, that has no limit of its own but explains a figure that has.
  void Show(std::string_view name, double seconds);

  bool Missed() const { return missed_; }

 private:
  std::string_view Judge(double value, double limit);

  bool missed_ = false;
};

// Define one at namespace scope. It fails when `measure` throws or an error is logged.
struct Figure {
  Figure(std::string_view name, void (*measure)(Report&));
  static std::vector<Figure>& All();

  std::string_view name;
  void (*measure)(Report&);
};

}  // namespace kv::bench

/*
 * Turns timings and amounts into table rows, each with a verdict where it has a limit. Comparisons
 * get their times from BestTimes, and Judge records a miss in the report, which its owner reads
 * afterwards. Figures add themselves to one shared list as they are constructed.
 */
#include "bench/support/figure.h"

#include <fmt/core.h>

#include <cmath>

#include "bench/support/timing.h"

namespace kv::bench {
namespace {

// Columns left out stay empty, so the heading and rows without a limit use the same layout.
struct Row {
  std::string_view name;
  std::string measured = {};
  std::string baseline = {};
  std::string ratio = {};
  std::string limit = {};
  std::string_view verdict = {};
};

void Print(const Row& row) {
  std::string line = fmt::format("  {:<36}{:>12}{:>12}{:>9}{:>10}  {}", row.name, row.measured,
                                 row.baseline, row.ratio, row.limit, row.verdict);
  // Padding would otherwise leave spaces at the end of rows whose last columns are empty.
  line.erase(line.find_last_not_of(' ') + 1);
  fmt::print("{}\n", line);
}

// Picks the unit by size: 2.5e-7 gives 250.0 ns, 0.0005 gives 500.0 us, and 2 gives 2000.0 ms.
std::string AsTime(double seconds) {
  if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
  if (seconds < 1e-3) return fmt::format("{:.1f} us", seconds * 1e6);
  return fmt::format("{:.1f} ms", seconds * 1e3);
}

std::string AsRatio(double ratio) { return fmt::format("{:.2f}x", ratio); }

std::string AsAmount(double value, std::string_view unit) {
  return fmt::format("{:g}{}{}", value, unit.empty() ? "" : " ", unit);
}

}  // namespace

void Report::PrintHeading() { Print({"", "measured", "baseline", "ratio", "limit"}); }

void Report::Compare(const Comparison& comparison, double limit) {
  const std::vector<double> times = BestTimes({comparison.subject, comparison.baseline});
  CompareTimes(comparison.name, times[0], times[1], limit);
}

// The verdict uses the unrounded ratio, so 1.504 against 1.5 prints as 1.50x and is still missed.
void Report::CompareTimes(std::string_view name, double subject, double baseline, double limit) {
  const double ratio = subject / baseline;
  Print({name, AsTime(subject), AsTime(baseline), AsRatio(ratio), AsRatio(limit),
         Judge(ratio, limit)});
}

// All pairs are timed in one call, so that they take turns with each other. The list is flat: the
// subject of comparison i is at 2i, its baseline at 2i + 1.
void Report::CompareMean(const std::vector<Comparison>& comparisons, double limit) {
  std::vector<Benchmark> benchmarks;
  for (const Comparison& each : comparisons) {
    benchmarks.insert(benchmarks.end(), {each.subject, each.baseline});
  }
  const std::vector<double> times = BestTimes(benchmarks);

  double product = 1;
  for (std::size_t i = 0; i < comparisons.size(); ++i) {
    const double subject = times[2 * i];
    const double baseline = times[2 * i + 1];
    product *= subject / baseline;
    Print({comparisons[i].name, AsTime(subject), AsTime(baseline), AsRatio(subject / baseline)});
  }
  // A geometric mean treats gains and losses alike: ratios of 2 and 0.5 give 1, where an
  // arithmetic mean would give 1.25.
  const double mean = std::pow(product, 1.0 / comparisons.size());
  Print({"geometric mean", "", "", AsRatio(mean), AsRatio(limit), Judge(mean, limit)});
}

void Report::AtMost(std::string_view name, double value, double limit, std::string_view unit) {
  const double shown = std::round(value * 100) / 100;
  Print({name, AsAmount(shown, unit), "", "", AsAmount(limit, unit), Judge(value, limit)});
}

void Report::Show(std::string_view name, double seconds) { Print({name, AsTime(seconds)}); }

// A miss is never taken back by a later success. NaN fails the comparison too, and so counts as
// missed.
std::string_view Report::Judge(double value, double limit) {
  if (value <= limit) return "ok";
  missed_ = true;
  return "MISSED";
}

Figure::Figure(std::string_view name, void (*measure)(Report&)) : name(name), measure(measure) {
  All().push_back(*this);
}

// A static inside the function is built on first use, so figures in other source files can
// register during start-up in whatever order they are initialised.
std::vector<Figure>& Figure::All() {
  static std::vector<Figure> figures;
  return figures;
}

}  // namespace kv::bench

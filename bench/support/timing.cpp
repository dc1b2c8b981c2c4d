/*
 * Runs the given benchmarks through Google Benchmark with their repetitions interleaved, and keeps
 * the least CPU time per iteration of each. A custom reporter collects the times instead of
 * printing them.
 */
#include "bench/support/timing.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <string>

#include "engine/base/error.h"

namespace kv::bench {
namespace {

constexpr int kRepetitions = 40;
constexpr double kSecondsEach = 0.004;

class BestTimeKeeper : public benchmark::BenchmarkReporter {
 public:
  explicit BestTimeKeeper(std::size_t count) : best(count, std::numeric_limits<double>::max()) {}

  bool ReportContext(const Context&) override { return true; }
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) throw Error(ErrorKind::InvalidOperation, run.error_message);
      // Repetitions also yield aggregate runs such as mean and median, which are not measurements.
      if (run.run_type != Run::RT_Iteration) continue;
      // All benchmarks share one name, so the family index, which follows the order of
      // registration, tells them apart.
      double& time = best[run.family_index];
      time = std::min(time, run.cpu_accumulated_time / run.iterations);
    }
  }

  std::vector<double> best;
};

// The library offers this only as a command-line flag.
void InterleaveRepetitions() {
  static char program[] = "kvbench";
  static char flag[] = "--benchmark_enable_random_interleaving=true";
  char* argv[] = {program, flag};
  int argc = std::size(argv);
  benchmark::Initialize(&argc, argv);
}

}  // namespace

std::vector<double> BestTimes(const std::vector<Benchmark>& benchmarks) {
  InterleaveRepetitions();
  for (const Benchmark& each : benchmarks) {
    // Gives each benchmark about 40 × 0.004 = 0.16 s of measured time.
    benchmark::RegisterBenchmark("timed", each)->Repetitions(kRepetitions)->MinTime(kSecondsEach);
  }
  BestTimeKeeper keeper(benchmarks.size());
  benchmark::RunSpecifiedBenchmarks(&keeper, "all");
  // Without this the next call would run these benchmarks again, and its family indices would no
  // longer match its own list.
  benchmark::ClearRegisteredBenchmarks();
  return keeper.best;
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace kv::bench

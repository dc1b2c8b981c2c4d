// Times benchmarks so that they can be compared, even on a busy machine.
#pragma once

#include <vector>

#include "bench/support/figure.h"

namespace kv::bench {

// For each benchmark, the least CPU time that an iteration took, in seconds. They take turns in
// many short repetitions, so that a disturbance hits them alike and each gets a quiet moment.
std::vector<double> BestTimes(const std::vector<Benchmark>& benchmarks);

// The CPU time that the calling thread has used, for a figure that times its work itself.
double ThreadSeconds();

}  // namespace kv::bench

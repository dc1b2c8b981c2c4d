// Checking a large download should cost what the system's own tool does.
#include <sys/resource.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "bench/support/figure.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "host/resources/kv_securety.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace kv::bench {
namespace {

constexpr int kMebibytes = 256;
constexpr int kRounds = 5;

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double PeakMebibytes() {
  rusage usage = {};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;
}

const Figure kFigure("resources/digest", [](Report& report) {
  const TempFolder folder;
  const std::string file = folder.Write("download", "");
  KvSecurety::FileMd5Sum(file);  // the first digest sets the library up
  for (int i = 0; i < kMebibytes; ++i) {
    AppendToFile(file, std::string(1 << 20, static_cast<char>(i)));
  }

  const double peakBefore = PeakMebibytes();
  double ours = std::numeric_limits<double>::max();
  double theirs = ours;
  for (int round = 0; round < kRounds; ++round) {
    const double start = CpuSeconds();
    const std::string digest = KvSecurety::FileMd5Sum(file);
    ours = std::min(ours, CpuSeconds() - start);

    const ProcessResult tool = Process({"md5sum", file}).Finish();
    theirs = std::min(theirs, tool.cpuSeconds);
    if (!tool.output.starts_with(digest)) {
      throw Error(ErrorKind::InvalidOperation, "{}, but md5sum says {}", digest, tool.output);
    }
  }
  report.CompareTimes("FileMd5Sum of 256 MiB, to md5sum", ours, theirs, 1.15);
  report.AtMost("growth of peak memory", PeakMebibytes() - peakBefore, 4, "MiB");
});

}  // namespace
}  // namespace kv::bench

// A download keeps up with the curl command, and holds none of the file in memory.
#include <algorithm>
#include <chrono>
#include <limits>
#include <thread>

#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "support/nginx.h"

namespace kv::bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// 536,870,912 bytes, which still fits the int in which the shift is done.
constexpr std::size_t kSize = 512 << 20;
constexpr int kRounds = 5;
constexpr std::chrono::microseconds kFrameTime(16'667);

// A line of the kernel's account of this process: "VmRSS:" is resident now, "VmHWM:" at the peak.
double Mebibytes(std::string_view field) {
  const std::string status = ReadFile("/proc/self/status");
  // The kernel gives the value in kB after some blanks, which stod skips, stopping at the unit:
  // "VmRSS: 51200 kB" gives 50.
  return std::stod(status.substr(status.find(field) + field.size())) / 1024;
}

// The frames before the worker starts and after it ends count too.
void Download(const Game& game, const std::string& url, const fs::path& file) {
  // The failure callback sets the flag before it raises its error, since the loop below would
  // otherwise wait for ever. The address and path are pasted between single quotes in Lua, so
  // neither may hold a quote or a backslash.
  game.Compile(fmt::format(R"(
    ended = false
    KvHttpClient.Download('{}', '{}', function() ended = true end, function() end,
        function(message) ended = true; error(message) end))",
                           url, file.string()))();
  // The flag is looked at once a frame, so the time includes the wait for the frame that notices
  // the end.
  while (!game.Run<bool>("return ended")) {
    std::this_thread::sleep_for(kFrameTime);
    Game::Step();
  }
}

void Curl(const std::string& url, const fs::path& file) {
  const ProcessResult run =
      Process({"curl", "--disable", "--no-progress-meter", "--noproxy", "*", "--output", file, url})
          .Finish();
  if (run.status != 0) throw Error(ErrorKind::Network, "curl failed: {}", run.output);
}

double SecondsToFetch(const std::function<void(const fs::path&)>& fetch) {
  const TempFolder folder;
  const fs::path file = folder.Path() / "saved.bin";
  const Clock::time_point start = Clock::now();
  fetch(file);
  const std::chrono::duration<double> time = Clock::now() - start;
  // Checked after the clock has stopped: a transfer cut short would otherwise count as a quick
  // one.
  if (fs::file_size(file) != kSize) throw Error(ErrorKind::Network, "the file is not whole");
  return time.count();
}

const Figure kFigure("net/download", [](Report& report) {
  const Nginx nginx;
  nginx.Publish("large.bin", kSize);
  const std::string url = nginx.Url("large.bin");
  const Game game;

  // Taken once the server and the game are up, so that their memory is not counted as growth.
  const double memoryBefore = Mebibytes("VmRSS:");
  double download = std::numeric_limits<double>::max();
  double curl = download;
  for (int round = 0; round < kRounds; ++round) {
    // The two take turns, so that a slow spell of the machine falls on both, and the best of five
    // counts for each.
    download = std::min(download, SecondsToFetch([&](auto& file) { Download(game, url, file); }));
    curl = std::min(curl, SecondsToFetch([&](auto& file) { Curl(url, file); }));
  }
  report.CompareTimes("512 MiB from nginx, to the curl command", download, curl, 1.25);
  // The peak covers all the rounds. Curl runs in a process of its own and adds nothing to it;
  // holding the file in memory would add about 512 MiB, far over the limit.
  report.AtMost("growth of memory at its peak", Mebibytes("VmHWM:") - memoryBefore, 8, "MiB");
});

}  // namespace
}  // namespace kv::bench

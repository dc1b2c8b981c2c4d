// Many downloads through a restart and a quit. It says most under the sanitizers.
#include <fmt/core.h>

#include <future>

#include "engine/base/files.h"
#include "engine/scene/frame_loop.h"
#include "support/game.h"
#include "support/loopback_server.h"
#include "support/nginx.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kEach = 16;  // downloads of each of the four kinds, every other one typed
constexpr std::size_t kSize = 200'000;

// Logs each callback under the download's kind.
constexpr std::string_view kMain = R"(
  function main() return {} end
  function start(kind, url, file, call)
    local function report(what) return function() print('callback ' .. kind .. ' ' .. what) end end
    KvHttpClient[call](url, file, report('finish'), report('update'), report('error'))
  end)";

class ManyDownloads : public Game {
 protected:
  // "/silent" never answers. The others send half of the body: "/stalled" no more, "/held" the rest
  // once the gate opens.
  void Serve(const LoopbackServer::Request& request, LoopbackServer::Connection& connection) const {
    if (request.path == "/silent") return connection.Stall();
    connection.Send(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", kSize));
    connection.Send(body.substr(0, kSize / 2));
    if (request.path == "/stalled") return connection.Stall();
    std::shared_future(gateOpened).wait();
    connection.Send(body.substr(kSize / 2));
  }

  fs::path FileOf(std::string_view kind, int index) const {
    return saved / kind / std::to_string(index);
  }

  void Start(std::string_view kind, const std::string& url) {
    for (int i = 0; i < kEach; ++i) {
      Run(fmt::format("start('{}', '{}', '{}', '{}')", kind, url, FileOf(kind, i).string(),
                      i % 2 == 0 ? "Download" : "DownloadTyped"));
    }
  }

  bool AllHave(std::string_view kind, std::size_t bytes) const {
    for (int i = 0; i < kEach; ++i) {
      if (!FileExists(FileOf(kind, i)) || fs::file_size(FileOf(kind, i)) < bytes) return false;
    }
    return true;
  }

  int OpenFiles() const {
    int count = 0;
    for (const fs::directory_entry& descriptor : fs::directory_iterator("/proc/self/fd")) {
      std::error_code closedMeanwhile;
      count += fs::read_symlink(descriptor, closedMeanwhile).string().starts_with(saved.string());
    }
    return count;
  }

  const fs::path saved = fs::canonical(folder.Path()) / "saved";
  const std::string body = std::string(kSize / 2, 'a') + std::string(kSize / 2, 'b');
  std::shared_future<void> gateOpened;
};

TEST_F(ManyDownloads, OutliveARestartInSilenceAndEndPromptlyAtTheQuit) {
  const Nginx nginx;
  nginx.Publish("large.bin", 16 << 20);
  const LoopbackServer server(
      [this](const auto& request, auto& connection) { Serve(request, connection); });
  std::promise<void> gate;  // after the server: a test that fails early must let its threads go
  gateOpened = gate.get_future();

  Boot(kMain);
  Start("flowing", nginx.Url("large.bin?rate=256k"));
  for (const std::string kind : {"held", "stalled", "silent"}) Start(kind, server.Url("/" + kind));
  StepUntil([&] {
    return server.Requests().size() == 3 * kEach && AllHave("flowing", 1) && AllHave("held", 1) &&
           AllHave("stalled", 1) && log.Count("callback flowing update") > 0;
  });

  Restart();
  const int callbacks = log.Count("callback");
  gate.set_value();
  StepUntil([&] { return AllHave("held", kSize) && OpenFiles() == 2 * kEach; });
  for (int i = 0; i < kEach; ++i) EXPECT_TRUE(ReadFile(FileOf("held", i)) == body) << i;
  Step(2);
  EXPECT_EQ(log.Count("callback"), callbacks) << "the old scripts were called";

  // The new scripts fill the places of those that ended, and the quit finds these just starting.
  Start("late", nginx.Url("large.bin?rate=256k"));
  Step(2);
  const Clock::time_point quit = Clock::now();
  FrameLoop::ShutDown();

  // Well short of the ten seconds after which a silent server is given up anyway.
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - quit).count(), 5) << "seconds to quit";
  EXPECT_EQ(OpenFiles(), 0) << "a worker is still running";
  EXPECT_EQ(log.Count(" finish") + log.Count(" error"), 0);
}

}  // namespace
}  // namespace kv

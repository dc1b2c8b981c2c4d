/*
 * Downloads a 5,000,003-byte file from nginx through the scripts' client, over a shorter file
 * already in place, and compares the length and MD5 with the published one. ExpectWholeDownload
 * starts the transfer and steps the game until a callback sets outcome. The tests set the old
 * file's time beforehand, since that settles whether its bytes are kept.
 */
#include "support/nginx.h"

#include <fmt/core.h>

#include "engine/base/md5.h"
#include "support/game.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSize = 5'000'003;
constexpr std::size_t kKept = 1'234'567;

class DownloadFromNginx : public Game {
 protected:
  void ExpectWholeDownload() {
    Run(fmt::format(R"(
      KvHttpClient.Download('{}', '{}',
          function(length) outcome = 'finished ' .. tostring(length) end,
          function() end,
          function(message) outcome = message end))",
                    nginx.Url("patch.bin"), saved.string()));
    StepUntil([&] { return Eval<bool>("outcome ~= nil"); });
    EXPECT_EQ(Eval<std::string>("outcome"), fmt::format("finished {}", kSize));
    EXPECT_EQ(Md5OfFile(saved), Md5OfFile(original));
  }

  // "Last-Modified" counts whole seconds.
  fs::file_time_type LastModified() const {
    return std::chrono::floor<std::chrono::seconds>(fs::last_write_time(original));
  }

  // Must stand before original, whose initialiser publishes through it.
  Nginx nginx;
  const fs::path original = nginx.Publish("patch.bin", kSize);
  const fs::path saved = folder.Path() / "patch.bin";
};

TEST_F(DownloadFromNginx, ReplacesAPartOfAnOlderFile) {
  folder.Write("patch.bin", std::string(kKept, 'x'));
  fs::last_write_time(saved, LastModified() - 1s);
  ExpectWholeDownload();
}

TEST_F(DownloadFromNginx, FetchesOnlyTheRestOfAPartialFile) {
  fs::copy_file(original, saved);
  fs::resize_file(saved, kKept);
  fs::last_write_time(saved, LastModified());
  ExpectWholeDownload();
  // The MD5 would also match after a full fetch. A 206 with 5,000,003 - 1,234,567 = 3,765,436
  // bytes shows that the kept part was not sent again.
  nginx.AwaitAnswer(fmt::format("/patch.bin 206 {}", kSize - kKept));
}

}  // namespace
}  // namespace kv

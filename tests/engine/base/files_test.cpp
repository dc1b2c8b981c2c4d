#include "engine/base/files.h"

#include <sys/resource.h>

#include <csignal>
#include <thread>

#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class Files : public Engine {
 protected:
  auto EntryCount() { return std::distance(fs::directory_iterator(folder.Path()), {}); }

  const fs::path file = folder.Write("file", "old");
};

TEST_F(Files, ConcurrentWritersNeverLeaveAMixture) {
  std::vector<std::jthread> writers;
  for (const char letter : {'a', 'b', '\0'}) {
    writers.emplace_back([this, letter] {
      for (int i = 0; i < 10; ++i) {
        ReplaceFile(file, std::string(100'000, letter));
        const std::string content = ReadFile(file);
        EXPECT_TRUE(content == std::string(100'000, content.at(0)));
      }
    });
  }
  writers.clear();
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(Files, AWriteThatFailsHalfwayLeavesOnlyTheOldFile) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit tight{10, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
  const std::string failure = FailureOf([&] { ReplaceFile(file, std::string(100, 'x')); });
  setrlimit(RLIMIT_FSIZE, &usual);

  EXPECT_EQ(failure, "IoError: " + file.string() + ": cannot write: File too large");
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(Files, FailuresNameTheCause) {
  const fs::path missing = folder.Path() / "no/file";
  EXPECT_THAT(FailureOf([&] { ReadFile(missing); }), HasSubstr("no/file: cannot read: No such"));
  EXPECT_THAT(FailureOf([&] { ReplaceFile(missing, ""); }), HasSubstr("cannot write: No such"));
  EXPECT_THAT(FailureOf([&] { ReadFile(folder.Path()); }), HasSubstr("Is a directory"));
  EXPECT_THAT(FailureOf([&] { ReadFile(file.string() + '\0' + ".png"); }), HasSubstr("Invalid"));
}

}  // namespace
}  // namespace kv

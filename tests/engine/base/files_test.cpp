/*
 * Checks that ReplaceFile and MoveFile leave either the whole old content or the whole new one,
 * and no other file beside it. FileSizeLimit makes writes fail partway, and FailureOf gives the
 * text of the error that was thrown.
 */
#include "engine/base/files.h"

#include <sys/stat.h>

#include <thread>

#include "support/engine.h"
#include "support/failure.h"
#include "support/file_size_limit.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// The device number tells file systems apart. A rename cannot cross from one to another, so a move
// between them has to copy the content. If stat fails, the zeroed status gives 0.
dev_t FileSystemOf(const fs::path& path) {
  struct stat status = {};
  stat(path.c_str(), &status);
  return status.st_dev;
}

class Files : public Engine {
 protected:
  // Counting all entries also reveals a temporary file that was left behind.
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
        // A reader may meet the letter of whichever writer came last, but it must fill the whole
        // file. An empty file would make at(0) throw.
        EXPECT_TRUE(content == std::string(100'000, content.at(0)));
      }
    });
  }
  // Destroying the threads joins them, so the count comes after the last write.
  writers.clear();
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(Files, AWriteThatFailsHalfwayLeavesOnlyTheOldFile) {
  const std::string failure = FailureOf([&] {
    const FileSizeLimit limit(10);
    ReplaceFile(file, std::string(100, 'x'));
  });

  EXPECT_EQ(failure, "IoError: " + file.string() + ": cannot write: File too large");
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(EntryCount(), 1);
}

TEST_F(Files, AMoveBetweenFileSystemsHappensWhollyOrNotAtAll) {
  const fs::path memory = "/dev/shm";
  if (!FolderExists(memory) || FileSystemOf(memory) == FileSystemOf(file)) {
    GTEST_SKIP() << "there is no second file system";
  }
  const TempFolder elsewhere(memory);
  const std::string content = std::string(100'000, 'x') + "end";
  const fs::path source = elsewhere.Write("source", content);

  const std::string failure = FailureOf([&] {
    // The content has 100,003 bytes, so the copy breaks off partway. The limit ends with this
    // lambda, and the second move succeeds only if the source has survived the first.
    const FileSizeLimit limit(50'000);
    MoveFile(source, file);
  });
  EXPECT_THAT(failure, HasSubstr("File too large"));
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_EQ(EntryCount(), 1);

  MoveFile(source, file);
  EXPECT_TRUE(ReadFile(file) == content);
  EXPECT_FALSE(fs::exists(source));
}

TEST_F(Files, FailuresNameTheCause) {
  const fs::path missing = folder.Path() / "no/file";
  EXPECT_THAT(FailureOf([&] { ReadFile(missing); }), HasSubstr("no/file: cannot read: No such"));
  EXPECT_THAT(FailureOf([&] { ReplaceFile(missing, ""); }), HasSubstr("cannot write: No such"));
  EXPECT_THAT(FailureOf([&] { ReadFile(folder.Path()); }), HasSubstr("Is a directory"));
  // The operating system would end the path at the zero byte and open the existing file, so such a
  // path has to be refused beforehand.
  EXPECT_THAT(FailureOf([&] { ReadFile(file.string() + '\0' + ".png"); }), HasSubstr("Invalid"));
}

}  // namespace
}  // namespace kv

/*
 * Exercises the file helpers and the persistent-data layer on real files below the fixture's
 * folder, then compares what is on disk with what reached the log. The failure tests work on a
 * file that starts as "old", so bytes left behind by a refused write show in the final read.
 */
#include "host/resources/kv_file_util.h"

#include <thread>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "host/resources/kv_persistent_data.h"
#include "support/engine.h"
#include "support/file_size_limit.h"

namespace kv::KvResourseModule {
namespace {

class HostFiles : public Engine {
 protected:
  const std::string root = folder.Path().string() + "/";
  const std::string file = folder.Write("file.txt", "old");
};

TEST_F(HostFiles, MkdirStopsAtAFileNameOrAnEmptyPiece) {
  // The last piece becomes a folder only if it has no extension or a slash follows it:
  // "a/b.c/d.txt" ends at "a/b.c", but "k/l.m/" makes "l.m" too. An empty piece ends the walk, so
  // "e//f/g.txt" makes just "e".
  const struct {
    const char *path, *deepest;
  } cases[] = {
      {"a/b.c/d.txt", "a/b.c"}, {"e//f/g.txt", "e"}, {"h.i/j", "h.i/j"}, {"k/l.m/", "k/l.m"}};
  for (const auto& [path, deepest] : cases) {
    KvFileUtil::Mkdir(root + path);
    EXPECT_TRUE(FolderExists(root + deepest) && std::filesystem::is_empty(root + deepest)) << path;
  }
}

TEST_F(HostFiles, PersistentDataIsWrittenAndReadBelowItsFolder) {
  Application::persistentDataPath = root + "data";
  EXPECT_EQ(KvPersistentData::getPersistentPath(), root + "data/");
  EXPECT_EQ(KvPersistentData::Load("chat/log.txt"), std::nullopt);
  EXPECT_EQ(KvPersistentData::LoadRaw("chat/log.txt"), std::nullopt);

  EXPECT_TRUE(KvPersistentData::Append("chat/log.txt", "你好"));
  EXPECT_TRUE(KvPersistentData::Append("chat/log.txt", "!"));
  EXPECT_EQ(ReadFile(root + "data/chat/log.txt"), "你好!");
  EXPECT_TRUE(KvPersistentData::Save("chat/log.txt", ""));
  EXPECT_EQ(KvPersistentData::Load("chat/log.txt"), "");

  const Bytes bytes = {'a', 0xFF, 'b'};
  EXPECT_TRUE(KvPersistentData::SaveRaw("cache/no_extension", bytes));
  EXPECT_EQ(KvPersistentData::LoadRaw("cache/no_extension"), bytes);
  // The byte 0xFF is not valid UTF-8, so the text form replaces it with U+FFFD while the raw form
  // gives it back unchanged.
  EXPECT_EQ(KvPersistentData::Load("cache/no_extension"), "a\uFFFDb");
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(HostFiles, AFailedWriteIsLoggedAndLeavesTheOldFile) {
  const std::string tooLong(100'000, 'x');
  {
    const FileSizeLimit limit(50'000);
    EXPECT_FALSE(KvFileUtil::WriteRawFile(file, AsBytes(tooLong)));
    EXPECT_FALSE(KvFileUtil::AppendTextFile(file, tooLong));
  }
  EXPECT_FALSE(KvFileUtil::WriteTextFile(file, std::nullopt));
  // A path cut at the NUL would name the real file and append to it.
  EXPECT_FALSE(KvFileUtil::AppendTextFile(file + '\0' + ".log", "new"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too large"), HasSubstr("too large"),
                                            HasSubstr("no text"), HasSubstr("Invalid argument")));

  EXPECT_FALSE(KvFileUtil::WriteRawFile(file, std::nullopt));
  EXPECT_EQ(log.Lines().back(), "trying to save an empty string" + std::string(13, ' ') + file);
  EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(HostFiles, AListenerOfTheLogMayWriteWhileAWriteFails) {
  // The append succeeds and so logs nothing, which keeps the listener from calling itself without
  // end. A file lock still held while the error is logged could hang here.
  Log::Hook() += [path = file](const LogMessage&) { KvFileUtil::AppendTextFile(path, ", heard"); };
  KvFileUtil::WriteTextFile(file, std::nullopt);
  EXPECT_EQ(log.TakeErrors().size(), 1U);
  EXPECT_EQ(ReadFile(file), "old, heard");
}

TEST_F(HostFiles, AppendsFromSeveralThreadsNeverInterleave) {
  constexpr std::size_t kRecordSize = 10'000;  // takes more than one system call
  std::vector<std::jthread> writers;
  for (const char letter : {'a', 'b', 'c', 'd'}) {
    writers.emplace_back([this, record = std::string(kRecordSize, letter)] {
      for (int i = 0; i < 100; ++i) KvFileUtil::AppendTextFile(root + "log.txt", record);
    });
  }
  // Destroying the jthreads joins them, so the file is complete before it is read.
  writers.clear();

  const std::string content = ReadFile(root + "log.txt");
  ASSERT_EQ(content.size(), 400 * kRecordSize);
  for (std::size_t at = 0; at < content.size(); at += kRecordSize) {
    // The search gives the first byte that differs from the record's letter; in the last run it is
    // npos, which passes as the largest value.
    ASSERT_GE(content.find_first_not_of(content[at], at), at + kRecordSize);
  }
}

}  // namespace
}  // namespace kv::KvResourseModule

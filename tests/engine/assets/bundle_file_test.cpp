/*
 * Checks that bundle files give back exactly what was written, or an error. IsRefused is the
 * common judge: it writes the given bytes to the test's one file, opens it and compares each
 * entry, so wrong content fails the test even where the result is ignored. BytesOf writes the same
 * file, which is why tests keep the bytes in a string before they alter them.
 */
#include "engine/assets/bundle_file.h"

#include <sys/resource.h>

#include <fstream>
#include <list>
#include <random>
#include <thread>

#include "engine/base/files.h"
#include "support/bundles.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

using namespace std::string_view_literals;

// The seed fixes the text, and random letters compress far less than a repeated one would.
std::string Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string noise(size, 0);
  for (char& c : noise) c = static_cast<char>('a' + random() % 26);
  return noise;
}

class BundleFiles : public Engine {
 protected:
  std::string BytesOf(const std::vector<BundleEntry>& content) const {
    WriteBundle(path, content);
    return ReadFile(path);
  }

  // Whether these bytes are refused. If they are not, they must give exactly `entries`.
  bool IsRefused(std::string_view bytes) const {
    std::filesystem::remove(path);  // much faster than writing over it
    std::ofstream(path, std::ios::binary) << bytes;
    try {
      const BundleFile file(path);
      // Reading belongs inside the try, since damage to an entry may show only when its content is
      // read.
      for (const auto& [name, content] : entries) EXPECT_EQ(file.Read(name), content);
      return false;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), HasSubstr("test.ab"));
      return true;
    }
  }

  const std::filesystem::path path = folder.Path() / "test.ab";
  const std::vector<BundleEntry> entries = {
      {"z/笔记.txt", std::string(500, 'n')}, {"empty", ""}, {"a.png", PlainPng(16, 16)}};
};

TEST_F(BundleFiles, KeepTheirEntriesInOrderAndAlwaysComeOutTheSame) {
  const std::string bytes = BytesOf(entries);
  EXPECT_THAT(bytes, HasSubstr(entries[2].content)) << "an image is stored as it is";
  EXPECT_THAT(bytes, Not(HasSubstr(entries[0].content)));
  EXPECT_FALSE(IsRefused(bytes));
  EXPECT_THAT(BundleFile(path).EntryNames(), ElementsAre("z/笔记.txt", "empty", "a.png"));
  EXPECT_THAT(FailureOf([&] { BundleFile(path).Read("b.png"); }), HasSubstr("b.png: no such"));

  // A zone 13 hours ahead of UTC: a local time stored in the file would change its bytes.
  setenv("TZ", "FAR-13", 1);
  EXPECT_EQ(BytesOf(entries), bytes);
  EXPECT_THAT(FailureOf([&] { BytesOf({{"twice", ""}, {"twice", ""}}); }), HasSubstr("test.ab"));
  // The refused write above must leave the earlier file as it was.
  EXPECT_EQ(ReadFile(path), bytes);

  WriteBundle(path, {});
  EXPECT_THAT(BundleFile(path).EntryNames(), IsEmpty());
}

TEST_F(BundleFiles, CutOrBitFlippedGiveAnErrorOrTheRightContent) {
  const std::string bytes = BytesOf(entries);
  for (std::size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_TRUE(IsRefused(bytes.substr(0, size))) << size;
  }
  for (std::size_t bit = 0; bit < 8 * bytes.size(); ++bit) {
    SCOPED_TRACE(bit);
    std::string flipped = bytes;
    // The remainder is taken before the shift: bit 19 is in byte 2, with mask 1 << 3. Some flips
    // do no harm, so the result is not checked here.
    flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
    IsRefused(flipped);
  }
}

TEST_F(BundleFiles, AForgedSizeIsRefusedAndTakesNoMemory) {
  // Offsets of the uncompressed size in a ZIP entry's local header and in its directory header.
  // Both are forged alike, so comparing the two does not reveal it.
  constexpr std::size_t kLocalSizeAt = 22;
  constexpr std::size_t kDirectorySizeAt = 24;
  const std::string bytes = BytesOf(entries);
  const auto peakAddressSpaceKiB = [] {
    const std::string status = ReadFile("/proc/self/status");
    return std::stoll(status.substr(status.find("VmPeak:") + 7));
  };
  const auto before = peakAddressSpaceKiB();
  // The sv suffix keeps the zero bytes, at which a plain C string would end.
  for (const std::string_view size : {"\0\0\0\xf0"sv, "\xff\xff\xff\xff"sv, "\1\0\0\0"sv}) {
    std::string forged = bytes;
    forged.replace(kLocalSizeAt, size.size(), size);
    forged.replace(forged.find("PK\1\2") + kDirectorySizeAt, size.size(), size);
    EXPECT_TRUE(IsRefused(forged));
  }
  // The peak never falls, so even a large block that was freed at once would show. The limit is
  // 256 MiB, far below the two largest forged sizes.
  EXPECT_LT(peakAddressSpaceKiB() - before, 256 * 1024);
}

TEST_F(BundleFiles, AreReadByManyThreadsAtOnce) {
  std::vector<BundleEntry> large;
  for (unsigned i = 0; i < 4; ++i) large.push_back({std::to_string(i), Noise(200'000, i)});
  WriteBundle(path, large);
  const BundleFile file(path);
  // Declared after the file and the entries, so the threads are joined before what they refer to
  // is destroyed.
  std::vector<std::jthread> readers;
  for (const BundleEntry& entry : large) {
    readers.emplace_back([&] {
      for (int i = 0; i < 20; ++i) EXPECT_TRUE(file.Read(entry.name) == entry.content);
    });
  }
}

TEST_F(BundleFiles, SmallOnesHoldNoFileOpen) {
  WriteBundle(path, entries);
  // A hundred bundles stay open under a limit of 64 descriptors, which fails if each one holds its
  // own.
  const rlimit fewFiles{64, 64};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &fewFiles), 0);
  std::list<BundleFile> open;
  for (int i = 0; i < 100; ++i) EXPECT_EQ(open.emplace_back(path).Read("empty"), "");
}

}  // namespace
}  // namespace kv

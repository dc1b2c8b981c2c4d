/*
 * Writes bundles as zip archives and reads them back through libzip. Writing encodes the whole
 * archive in memory before the target path is touched, so a failed encoding leaves an existing
 * file alone. Opening checks the archive and lists its entries once; that list does not change
 * afterwards and is used without a lock, while reading content takes turns on the one zip handle.
 * Failures of libzip are thrown as Error with the bundle's path.
 */
#include "engine/assets/bundle_file.h"

#include <fmt/format.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/text.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

constexpr std::size_t kChunkSize = std::size_t{64} * 1024;
// A game has thousands of small bundles open, which is more than it may have open files.
constexpr std::uintmax_t kMaxSizeKeptInMemory = std::uintmax_t{128} * 1024;

// The end record alone. libzip reads an archive without entries, but does not write one.
constexpr std::string_view kEmptyArchive = "PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"sv;
// Noon on 1 January 2000, in the archive's own form.
constexpr zip_uint16_t kEntryTime = 12 << 11;
// Years count from 1980 in the bits from 9 up, the month starts at bit 5 and the day lies below:
// 10240 + 32 + 1 = 10273. One fixed stamp keeps the time of writing out of the bytes.
constexpr zip_uint16_t kEntryDate = (20 << 9) | (1 << 5) | 1;
constexpr zip_uint32_t kDeflateLevel = 6;
// Content that starts like this is compressed already, so AddEntry stores it as it is.
constexpr std::string_view kCompressedSignatures[] = {"\x89PNG", "\xFF\xD8\xFF", "GIF8"};

// Discarding drops pending changes without writing them, so an archive abandoned by an exception
// is never finished by accident.
struct CloseZip {
  void operator()(zip_t* zip) const { zip_discard(zip); }
  void operator()(zip_source_t* source) const { zip_source_free(source); }
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};
template <class T>
using Owned = std::unique_ptr<T, CloseZip>;

// Not copyable, because the error may own a text that zip_error_fini frees, and a copy would free
// it twice.
struct ZipError : zip_error_t {
  ZipError() { zip_error_init(this); }
  ZipError(const ZipError&) = delete;
  ZipError& operator=(const ZipError&) = delete;
  ~ZipError() { zip_error_fini(this); }
};

// The archive shares the source. Null on failure.
Owned<zip_t> OpenZip(const Owned<zip_source_t>& source, int flags, ZipError& error) {
  // Without a source the open is skipped, and `error` still holds the reason why the source could
  // not be made.
  Owned<zip_t> zip(source ? zip_open_from_source(source.get(), flags, &error) : nullptr);
  // An opened archive takes over one reference to its source and frees it when closed. The extra
  // one belongs to the caller, whose own Owned frees it too.
  if (zip) zip_source_keep(source.get());
  return zip;
}

bool IsCompressed(std::string_view content) {
  return std::ranges::any_of(kCompressedSignatures,
                             [&](std::string_view start) { return content.starts_with(start); });
}

bool AddEntry(zip_t* zip, const BundleEntry& entry) {
  // The last argument leaves the bytes with the caller: they are not copied, and are read only in
  // zip_close, so the entries must live until then.
  zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_GUESS);
  // The archive owns the source only once it has been added. A name that is already in the archive
  // fails here too.
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  const zip_int32_t method = IsCompressed(entry.content) ? ZIP_CM_STORE : ZIP_CM_DEFLATE;
  return zip_set_file_compression(zip, index, method, kDeflateLevel) == 0 &&
         zip_file_set_dostime(zip, index, kEntryTime, kEntryDate, 0) == 0;
}

// Appends what `read` gives until its end, or until there is more than `limit`. False on failure.
template <class From>
bool ReadUpTo(zip_int64_t (*read)(From*, void*, zip_uint64_t), From* from, std::uint64_t limit,
              std::string& content) {
  std::array<char, kChunkSize> chunk;
  // The limit is tested before each read, so the content can pass it by up to one chunk. That
  // surplus is how a caller notices an entry longer than it should be.
  while (content.size() <= limit) {
    const zip_int64_t count = read(from, chunk.data(), chunk.size());
    if (count <= 0) return count == 0;
    content.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return true;
}

std::string EncodeArchive(const fs::path& path, const std::vector<BundleEntry>& entries) {
  const auto failure = [&](zip_error_t* cause) {
    return Error(ErrorKind::Io, "{}: cannot write: {}", path.c_str(), zip_error_strerror(cause));
  };
  ZipError error;
  const Owned<zip_source_t> buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
  Owned<zip_t> zip = OpenZip(buffer, ZIP_TRUNCATE, error);
  if (!zip) throw failure(&error);
  for (const BundleEntry& entry : entries) {
    if (!AddEntry(zip.get(), entry)) throw failure(zip_get_error(zip.get()));
  }
  // Compression and writing happen here. A failed close leaves the archive allocated, so `zip`
  // must still own it then; after a success, freeing it again would be a double free.
  if (zip_close(zip.get()) != 0) throw failure(zip_get_error(zip.get()));
  static_cast<void>(zip.release());  // closing has freed it

  std::string bytes;
  // The buffer has outlived the archive through its own reference, and is opened afresh to read
  // what the close wrote.
  if (zip_source_open(buffer.get()) != 0 ||
      !ReadUpTo(zip_source_read, buffer.get(), UINT64_MAX, bytes)) {
    throw failure(zip_source_error(buffer.get()));
  }
  return bytes;
}

}  // namespace

// "UI/Icons" becomes "ui_icons". Names that differ only in case, or in having a slash for an
// underscore, fold to the same result.
std::string FoldBundleName(std::string_view name) {
  std::string folded = ToLower(name);
  std::ranges::replace(folded, '/', '_');
  return folded;
}

void WriteBundle(const fs::path& path, const std::vector<BundleEntry>& entries) {
  ReplaceFile(path, entries.empty() ? std::string(kEmptyArchive) : EncodeArchive(path, entries));
}

std::string EncodeManifest(const BundleDependencies& direct) {
  std::vector<std::string> lines;
  // Taken by value, because the names are quoted in place and `direct` must stay as it is. A
  // bundle a that needs b and c gives the line "a": ["b", "c"].
  for (auto [bundle, dependencies] : direct) {
    for (std::string& name : dependencies) name = Json::Quote(name);
    lines.push_back(
        fmt::format("\n  {}: [{}]", Json::Quote(bundle), fmt::join(dependencies, ", ")));
  }
  return fmt::format("{{{}\n}}\n", fmt::join(lines, ","));
}

struct BundleFile::Archive {
  struct Entry {
    zip_uint64_t index;
    zip_uint64_t statedSize;
  };

  explicit Archive(fs::path file) : path(std::move(file)) {
    Open();
    ListEntries();
  }

  [[noreturn]] void Fail(ErrorKind kind, std::string_view cause) const {
    throw Error(kind, "{}: cannot open the bundle: {}", path.c_str(), cause);
  }

  void Open() {
    // As a C string the path would end at the null character, and some other file could be opened.
    if (path.native().find('\0') != std::string::npos) Fail(ErrorKind::Io, "not a file's name");
    std::error_code cause;
    fileSize = fs::file_size(path, cause);
    if (cause) Fail(ErrorKind::Io, cause.message());
    // libzip would take a file of no bytes for an archive without entries.
    if (fileSize == 0) Fail(ErrorKind::Format, "the file is empty");

    // Up to and including 131072 bytes, the file is read whole and no file stays open for it; a
    // larger one is read through libzip's file source.
    const bool inMemory = fileSize <= kMaxSizeKeptInMemory;
    if (inMemory) bytes = ReadFile(path);
    ZipError error;
    const Owned<zip_source_t> source(
        inMemory ? zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error)
                 : zip_source_file_create(path.c_str(), 0, -1, &error));
    zip = OpenZip(source, ZIP_RDONLY | ZIP_CHECKCONS, error);
    if (!zip) Fail(ErrorKind::Format, zip_error_strerror(&error));
  }

  void ListEntries() {
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(zip.get(), 0));
    for (zip_uint64_t index = 0; index < count; ++index) {
      zip_stat_t stat;
      if (zip_stat_index(zip.get(), index, ZIP_FL_ENC_RAW, &stat) != 0) {
        Fail(ErrorKind::Format, zip_strerror(zip.get()));
      }
      // Of entries with the same name the first counts, so `names` holds each name once, in the
      // archive's order.
      if (entries.emplace(stat.name, Entry{index, stat.size}).second) names.emplace_back(stat.name);
    }
  }

  fs::path path;
  std::uintmax_t fileSize = 0;
  std::vector<std::string> names;
  std::unordered_map<std::string, Entry> entries;
  std::string bytes;  // the whole file, when it is small
  std::mutex mutex;   // guards `zip`, which has one position for all its readers
  // Declared after `bytes` so that it is destroyed first: the archive of a small file reads
  // straight from that buffer.
  Owned<zip_t> zip;
};

BundleFile::BundleFile(const fs::path& path) : archive_(std::make_unique<Archive>(path)) {}
// Defined here, where Archive is complete, as deleting it requires.
BundleFile::~BundleFile() = default;

const std::vector<std::string>& BundleFile::EntryNames() const { return archive_->names; }

bool BundleFile::Contains(const std::string& name) const {
  return archive_->entries.contains(name);
}

std::string BundleFile::Read(const std::string& name) const {
  const auto failure = [&](ErrorKind kind, std::string_view cause) {
    return Error(kind, "{}: cannot read {}: {}", archive_->path.c_str(), name, cause);
  };
  const auto found = archive_->entries.find(name);
  if (found == archive_->entries.end()) throw failure(ErrorKind::NotFound, "no such entry");
  const auto [index, statedSize] = found->second;

  std::string content;
  // The stated size comes from the archive and may be wrong, so it alone does not decide the
  // allocation: 4 GB stated in a file of 10 KB reserves only 10 KB. Content that compressed well
  // grows the string as it arrives.
  content.reserve(std::min<std::uintmax_t>(statedSize, archive_->fileSize));
  // Held until the return, so that error texts are also taken from the archive undisturbed. `file`
  // is declared later and therefore closes before the lock is released.
  const std::lock_guard lock(archive_->mutex);
  const Owned<zip_file_t> file(zip_fopen_index(archive_->zip.get(), index, 0));
  if (!file) throw failure(ErrorKind::Format, zip_strerror(archive_->zip.get()));
  if (!ReadUpTo(zip_fread, file.get(), statedSize, content)) {
    throw failure(ErrorKind::Format, zip_file_strerror(file.get()));
  }
  // Catches an entry that ends early as well as one that ran past the limit: with 100 stated, both
  // 99 and 101 bytes fail.
  if (content.size() != statedSize) throw failure(ErrorKind::Format, "not of the stated size");
  return content;
}

}  // namespace kv

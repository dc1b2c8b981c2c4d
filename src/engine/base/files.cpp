/*
 * File access goes through C stdio, POSIX calls and std::filesystem, with system error codes
 * turned into Io errors by Fail. Whole-file writes, and moves between file systems, go through
 * Replacement, which fills a draft beside the target and renames it over the target on Commit.
 * Questions about a path go through StatusOf, which does not throw on a system error, while
 * operations check the name first with RequireName. Several functions depend on errno, so it is
 * read or saved before another call can change it.
 */
#include "engine/base/files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

#include "engine/base/error.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunkSize = std::size_t{16} * 1024;

// The result of fclose is dropped, so writers must flush and check before the handle closes, as
// Commit and AppendToFile do.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// The code is a parameter because callers may have to save errno before cleaning up, or may pick a
// code themselves.
[[noreturn]] void Fail(const fs::path& path, std::string_view verb, int code) {
  throw Error(ErrorKind::Io, "{}: cannot {}: {}", path.c_str(), verb,
              std::generic_category().message(code));
}

// The system would stop reading such a path at the NUL, and open another file.
bool HasNul(const fs::path& path) { return path.native().find('\0') != std::string::npos; }

void RequireName(const fs::path& path, std::string_view verb) {
  if (path.empty()) throw Error(ErrorKind::Io, "cannot {}: the path is empty", verb);
  if (HasNul(path)) Fail(path, verb, EINVAL);
}

// A path with a NUL gets a status of unknown type, which counts neither as existing nor as not
// found. FileExists, FolderExists and IsAbsent are then all false.
fs::file_status StatusOf(const fs::path& path) {
  std::error_code unreachable;
  return HasNul(path) ? fs::file_status() : fs::status(path, unreachable);
}

File Open(const fs::path& path, const char* mode, std::string_view verb) {
  RequireName(path, verb);
  File file(std::fopen(path.c_str(), mode));
  if (!file) Fail(path, verb, errno);
  return file;
}

// The content is written as one item, so a partial write returns 0 and counts as a failure. Empty
// content would also return 0, hence the separate case.
bool WriteAll(std::FILE* file, std::string_view content) {
  return content.empty() || std::fwrite(content.data(), content.size(), 1, file) == 1;
}

// The next content of a file, kept beside it until it is committed.
class Replacement {
 public:
  // The draft lies in the target's own folder, so that the final rename stays within one file
  // system.
  explicit Replacement(fs::path target) : target_(std::move(target)) {
    RequireName(target_, "write");
    // Creating exclusively makes sure that no other thread or process is writing the draft.
    static std::atomic<unsigned> count = 0;
    // A name already taken, perhaps by a leftover draft, moves on to the next number. Any other
    // error ends the loop and is reported by Require.
    do {
      draft_ = target_.parent_path() / fmt::format(".draft-{}-{}", getpid(), ++count);
      file_.reset(std::fopen(draft_.c_str(), "wbxe"));
    } while (!file_ && errno == EEXIST);
    Require(file_ != nullptr);
  }
  // Runs on failures too, so an uncommitted draft does not stay behind. The file is still open
  // here, since members are closed after this body; POSIX allows removing its name.
  ~Replacement() {
    if (!committed_) std::remove(draft_.c_str());
  }

  void Write(std::string_view content) { Require(WriteAll(file_.get(), content)); }

  void Commit() {
    // Without the sync, a power cut could leave the new name on an empty file.
    Require(std::fflush(file_.get()) == 0 && fdatasync(fileno(file_.get())) == 0);
    // The rename replaces the target in one step, so readers see either the old content or the
    // new. The flag is set only afterwards, so a failed rename still removes the draft.
    Require(std::rename(draft_.c_str(), target_.c_str()) == 0);
    committed_ = true;
  }

 private:
  // Reads errno, so the checked call must be the last one made. The error names the target, since
  // callers do not know the draft.
  void Require(bool succeeded) const {
    if (!succeeded) Fail(target_, "write", errno);
  }

  fs::path target_;
  fs::path draft_;
  File file_;
  bool committed_ = false;
};

// The source is removed only after Commit. If reading or writing throws, the draft is dropped and
// the source stays.
void MoveByCopying(const fs::path& from, const fs::path& to) {
  Replacement copy(to);
  ReadFileInChunks(from, [&](std::string_view chunk) { copy.Write(chunk); });
  copy.Commit();
  RemoveFile(from);
}

}  // namespace

bool FileExists(const fs::path& path) {
  const fs::file_status status = StatusOf(path);
  return fs::exists(status) && !fs::is_directory(status);
}

bool IsAbsent(const fs::path& path) { return StatusOf(path).type() == fs::file_type::not_found; }

std::string ReadFile(const fs::path& path) {
  // Checked before file_size, which would stop at a NUL and look at another file.
  RequireName(path, "read");
  std::string content;
  std::error_code unknownSize;
  // The size only saves reallocations. Reading goes on to the real end, even where the size is
  // unknown or wrong.
  if (const auto size = fs::file_size(path, unknownSize); !unknownSize) content.reserve(size);
  ReadFileInChunks(path, [&](std::string_view chunk) { content += chunk; });
  return content;
}

// The view given to `take` points into a buffer that the next read overwrites, so it must be used
// or copied within the call. A file of 40 KiB arrives as 16, 16 and 8.
void ReadFileInChunks(const fs::path& path, const std::function<void(std::string_view)>& take) {
  const File file = Open(path, "rbe", "read");
  std::array<char, kChunkSize> chunk;
  while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    take({chunk.data(), count});
  }
  // fread returns 0 both at the end and on an error; only ferror tells them apart.
  if (std::ferror(file.get())) Fail(path, "read", errno);
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  Replacement replacement(path);
  replacement.Write(content);
  replacement.Commit();
}

void AppendToFile(const fs::path& path, std::string_view content) {
  File file = Open(path, "abe", "write");
  std::error_code unknownSize;
  // Taken after opening, which may have made the file, so a new file has size 0 to return to.
  const auto oldSize = fs::file_size(path, unknownSize);
  if (WriteAll(file.get(), content) && std::fflush(file.get()) == 0) return;

  // Saved first, because closing and resizing may overwrite errno.
  const int cause = errno;
  file.reset();  // first, since closing may write more
  if (std::error_code ignored; !unknownSize) fs::resize_file(path, oldSize, ignored);
  Fail(path, "write", cause);
}

void MoveFile(const fs::path& from, const fs::path& to) {
  RequireName(from, "move");
  RequireName(to, "write");
  if (!FileExists(from)) Fail(from, "move", FolderExists(from) ? EISDIR : ENOENT);
  // Two names of one file need no move. A missing target gives false instead of throwing, and the
  // move goes on.
  if (std::error_code noTarget; fs::equivalent(from, to, noTarget)) return;

  MakeFolderOf(to);
  if (std::rename(from.c_str(), to.c_str()) == 0) return;
  const int cause = errno;
  // EXDEV means that the paths lie on different file systems, which rename cannot cross; only then
  // is the file copied.
  if (cause != EXDEV) Fail(from, "move to " + to.native(), cause);
  MoveByCopying(from, to);
}

void RemoveFile(const fs::path& path) {
  if (FileExists(path) && unlink(path.c_str()) != 0) Fail(path, "delete", errno);
}

bool FolderExists(const fs::path& path) { return fs::is_directory(StatusOf(path)); }

fs::path LocateFolder(const fs::path& folder, std::string_view role) {
  std::error_code cause;
  // Resolves links and "..", and fails for a missing path. A path that is not a folder gets its
  // own code below, so both cases share one error.
  fs::path found = fs::canonical(folder, cause);
  if (!cause && !fs::is_directory(found)) cause = std::make_error_code(std::errc::not_a_directory);
  if (cause) {
    throw Error(ErrorKind::Io, "{}: cannot open the {}: {}", folder.c_str(), role, cause.message());
  }
  return found;
}

std::vector<std::string> ListFiles(const fs::path& folder) {
  std::vector<std::string> paths;
  try {
    if (!fs::exists(folder)) return paths;
    constexpr auto kOptions = fs::directory_options::follow_directory_symlink;
    for (const auto& entry : fs::recursive_directory_iterator(folder, kOptions)) {
      // The relative path of "game/a/b.txt" below "game" is "a/b.txt". Sorting follows because
      // folders are iterated in no fixed order.
      if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
  } catch (const fs::filesystem_error& error) {
    throw Error(ErrorKind::Io, "{}: cannot list: {}", folder.c_str(), error.code().message());
  }
  std::ranges::sort(paths);
  return paths;
}

void MakeFolder(const fs::path& path) {
  RequireName(path, "make the folder");
  std::error_code cause;
  // A folder that is already there is not an error.
  fs::create_directories(path, cause);
  if (cause) Fail(path, "make the folder", cause.value());
}

void MakeFolderOf(const fs::path& file) {
  RequireName(file, "write");
  if (file.has_parent_path()) MakeFolder(file.parent_path());
}

void RemoveFilesIn(const fs::path& folder) {
  if (!FolderExists(folder)) return;
  std::error_code cause;
  // An error while opening or advancing turns the iterator into the end, so the loop stops and the
  // check after it reports the cause. RemoveFile skips the subfolders.
  for (fs::directory_iterator entry(folder, cause), end; entry != end; entry.increment(cause)) {
    RemoveFile(entry->path());
  }
  if (cause) Fail(folder, "list", cause.value());
}

void RemoveEmptyFolder(const fs::path& path) {
  RequireName(path, "delete");
  if (rmdir(path.c_str()) != 0) Fail(path, "delete", errno);
}

// remove_all does not treat a missing path as an error, so that is checked first. A link to a
// folder passes the check, and the link itself is removed: "data/link/" has no file name, so its
// parent path "data/link" is used.
void RemoveFolderWithContents(const fs::path& path) {
  RequireName(path, "delete");
  if (!FolderExists(path)) Fail(path, "delete", FileExists(path) ? ENOTDIR : ENOENT);
  std::error_code cause;
  // A final '/' would make the system follow a link.
  fs::remove_all(path.has_filename() ? path : path.parent_path(), cause);
  if (cause) Fail(path, "delete", cause.value());
}

}  // namespace kv

#include "engine/base/files.h"

#include <unistd.h>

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

constexpr std::size_t kChunkSize = 16 * 1024;

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

[[noreturn]] void Fail(const fs::path& path, std::string_view verb, int code) {
  throw Error(ErrorKind::Io, "{}: cannot {}: {}", path.c_str(), verb,
              std::generic_category().message(code));
}

// The system would stop reading such a path at the NUL, and open another file.
bool HasNul(const fs::path& path) { return path.native().find('\0') != std::string::npos; }

struct Draft {
  fs::path path;
  File file;
};

// A new file that no other thread or process can be writing.
Draft CreateBeside(const fs::path& path) {
  static std::atomic<unsigned> count = 0;
  for (;;) {
    fs::path draft = path.parent_path() / fmt::format(".draft-{}-{}", getpid(), ++count);
    if (File file{std::fopen(draft.c_str(), "wbxe")}) return {std::move(draft), std::move(file)};
    if (errno != EEXIST) Fail(path, "write", errno);
  }
}

// Without the sync, a power cut could leave the new name on an empty file.
bool WriteThrough(std::FILE* file, std::string_view content) {
  if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file) != 1) return false;
  return std::fflush(file) == 0 && fdatasync(fileno(file)) == 0;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  if (HasNul(path)) Fail(path, "read", EINVAL);
  const File file(std::fopen(path.c_str(), "rbe"));
  if (!file) Fail(path, "read", errno);

  std::string content;
  std::error_code unknownSize;
  if (const auto size = fs::file_size(path, unknownSize); !unknownSize) content.reserve(size);
  std::array<char, kChunkSize> chunk;
  while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
    content.append(chunk.data(), count);
  }
  if (std::ferror(file.get())) Fail(path, "read", errno);
  return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  if (HasNul(path)) Fail(path, "write", EINVAL);
  const Draft draft = CreateBeside(path);
  if (!WriteThrough(draft.file.get(), content) ||
      std::rename(draft.path.c_str(), path.c_str()) != 0) {
    const int cause = errno;
    std::remove(draft.path.c_str());
    Fail(path, "write", cause);
  }
}

}  // namespace kv

#include "host/resources/kv_file_util.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/unicode.h"

namespace kv::KvResourseModule {
namespace {

// Up to and including the last '/'; empty for a bare name.
std::string_view FolderPart(std::string_view path) { return path.substr(0, path.rfind('/') + 1); }

template <class Decode>
auto ReadIfPresent(std::string_view path, Decode decode) {
  std::optional<std::invoke_result_t<Decode, std::string_view>> content;
  if (FileExists(path)) Guarded([&] { content = decode(ReadFile(path)); });
  return content;
}

}  // namespace

void KvFileUtil::Mkdir(std::string_view absolute_path) {
  const std::string_view parent = FolderPart(absolute_path);
  const bool namesFile = absolute_path.find('.', parent.size()) != std::string_view::npos;
  std::string_view folder = namesFile ? parent : absolute_path;
  folder = folder.substr(0, folder.find("//"));
  if (!folder.empty()) Guarded([&] { MakeFolder(folder); });
}

template <class Write>
bool KvFileUtil::WriteLocked(std::string_view absolute_path, Write write) {
  const std::scoped_lock lock(stream_write_lock);
  // Given the whole path, Mkdir would turn a file name without a dot into a folder.
  Mkdir(FolderPart(absolute_path));
  return Guarded(write);
}

bool KvFileUtil::WriteRawFile(std::string_view absolute_path, std::optional<ByteSpan> buffer) {
  if (buffer) {
    return WriteLocked(absolute_path, [&] { ReplaceFile(absolute_path, AsText(*buffer)); });
  }
  WriteLocked(absolute_path, [&] {
    Log::Warning("trying to save an empty string             {}", absolute_path);
  });
  return false;
}

bool KvFileUtil::WriteTextFile(std::string_view absolute_path,
                               std::optional<std::string_view> data) {
  return WriteLocked(absolute_path, [&] {
    if (!data) throw Error(ErrorKind::Argument, "{}: there is no text to write", absolute_path);
    ReplaceFile(absolute_path, *data);
  });
}

bool KvFileUtil::AppendTextFile(std::string_view absolute_path, std::string_view append_data) {
  return WriteLocked(absolute_path, [&] { AppendToFile(absolute_path, append_data); });
}

std::optional<Bytes> KvFileUtil::ReadRawFile(std::string_view absolute_path) {
  return ReadIfPresent(absolute_path,
                       [](std::string_view bytes) { return Bytes(bytes.begin(), bytes.end()); });
}

std::optional<std::string> KvFileUtil::ReadTextFile(std::string_view absolute_path) {
  // The round trip turns bad sequences into U+FFFD.
  return ReadIfPresent(absolute_path,
                       [](std::string_view bytes) { return ToUtf8(ToUtf16(bytes)); });
}

}  // namespace kv::KvResourseModule

/*
 * Reads files below a root folder and keeps, for each path, a digest of the bytes it handed out.
 */
#include "pack/source_reader.h"

#include "engine/base/files.h"
#include "engine/base/md5.h"
#include "pack/source_error.h"

namespace kv {

std::string DigestOfFile(const std::filesystem::path& file) {
  try {
    return Md5OfFile(file);
  } catch (const Error&) {
    return {};
  }
}

std::string SourceReader::Read(const std::string& path) {
  try {
    std::string content = ReadFile(assets_ / path);
    // Taken from the very bytes returned, not from a second read; a path read again keeps its
    // first digest.
    seen_.try_emplace(path, Md5Of(AsBytes(content)));
    return content;
  } catch (const Error& error) {
    throw SourceError(error);
  }
}

std::optional<std::string> SourceReader::ReadIfPresent(const std::string& path) {
  if (FileExists(assets_ / path)) return Read(path);
  seen_.try_emplace(path);
  return std::nullopt;
}

}  // namespace kv

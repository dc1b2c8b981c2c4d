// Reads files below assets/ and remembers what it saw, so that a later run can tell what changed.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace kv {

// By path. A file that was looked for in vain has an empty digest: its appearing is a change too.
using FileDigests = std::map<std::string, std::string>;

// The digest of a file as it is now, or an empty one when it cannot be read.
std::string DigestOfFile(const std::filesystem::path& file);

class SourceReader {
 public:
  explicit SourceReader(std::filesystem::path assets) : assets_(std::move(assets)) {}

  std::string Read(const std::string& path);
  std::optional<std::string> ReadIfPresent(const std::string& path);

  const FileDigests& Seen() const { return seen_; }

 private:
  std::filesystem::path assets_;
  FileDigests seen_;
};

}  // namespace kv

/*
 * Serves Assimp's file requests from contents kept in memory, asking the reader at most once for
 * each normalised path.
 */
#include "pack/model_files.h"

#include <assimp/MemoryIOWrapper.h>

#include "engine/base/bytes.h"
#include "engine/base/unicode.h"

namespace kv {

Assimp::IOStream* ModelFiles::Open(const char* path, const char* /*mode*/) {
  const std::optional<std::string>& content = Find(path);
  return content ? new Assimp::MemoryIOStream(AsBytes(*content).data(), content->size()) : nullptr;
}

const std::optional<std::string>& ModelFiles::Find(const char* path) const {
  const auto normal = std::filesystem::path(path).lexically_normal();
  // A file that is not found is remembered too, as an empty value. Map entries stay put when
  // others are added, so open streams remain valid.
  const auto [file, isNew] = contents_.try_emplace(normal);
  const bool isInside = normal.has_filename() && normal.is_relative() && *normal.begin() != "..";
  if (isNew && isInside && IsUtf8(path)) file->second = reader_.ReadIfPresent(normal);
  return file->second;
}

}  // namespace kv

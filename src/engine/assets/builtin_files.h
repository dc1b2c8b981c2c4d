// The files of builtin/, compiled into the program.
#pragma once

#include <algorithm>
#include <span>

#include "engine/base/embedded_file.h"

namespace kv {

// In the order of their paths, such as "scenes/start.scene". The build writes the definition.
std::span<const EmbeddedFile> BuiltinFiles();

// Null when there is none at that path.
inline const EmbeddedFile* FindBuiltinFile(std::string_view path) {
  const auto files = BuiltinFiles();
  const auto found = std::ranges::find(files, path, &EmbeddedFile::path);
  return found == files.end() ? nullptr : &*found;
}

}  // namespace kv

// Files that the build compiles into the program (see kv_embed in cmake/layers.cmake).
#pragma once

#include <span>
#include <string_view>

namespace kv {

struct EmbeddedFile {
  std::string_view path;  // relative to the embedded folder
  std::string_view content;
};

}  // namespace kv

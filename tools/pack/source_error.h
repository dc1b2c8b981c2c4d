// A fault in what is being packed, as opposed to one of the options or of the folder around it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/error.h"

namespace kv {

// How messages name the file at a path below assets/.
inline std::string InAssets(std::string_view path) { return fmt::format("assets/{}", path); }

class SourceError : public Error {
 public:
  SourceError(std::string_view path, std::string_view cause)
      : Error(ErrorKind::Format, "{}: {}", InAssets(path), cause) {}

  // From an error that already names the file.
  explicit SourceError(const Error& error) : Error(error) {}
};

}  // namespace kv

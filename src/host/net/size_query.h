// Asks a server how long a body is, without reading it.
#pragma once

#include <cstdint>
#include <string>

namespace kv {

struct AnnouncedSize {
  std::int64_t length = -1;  // also when the server announces none
  std::string failure = {};
};

// Blocks until the server answers. Only an address that is not http or https throws.
AnnouncedSize QuerySize(const std::string& url);

}  // namespace kv

// The clipboard's text, as the current activity gives it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/type.h"

namespace kv {

class KvClipBoard : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // Android's failures reach the caller.
  static std::optional<std::string> GetFromClipBoard();
  static void CopyToClipBoard(std::string_view /*str*/) {}
};

}  // namespace kv

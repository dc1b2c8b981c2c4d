// The system's clipboard text.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// UTF-8, from any thread. Without a window there is no system to ask, and the process keeps a
// clipboard of its own.
class Clipboard {
 public:
  static std::string GetText();
  static void SetText(std::string_view text);  // throws when the system refuses it
};

}  // namespace kv

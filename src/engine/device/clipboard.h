// The system's clipboard text.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Through SDL while it has a video driver, which shares the text with other programs where the
// display does; otherwise a text of this process alone. From any thread.
class Clipboard {
 public:
  static std::string GetText();
  static void SetText(std::string_view text);
};

}  // namespace kv

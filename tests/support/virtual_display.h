// An X server of the test's own, and the hands and eyes of a user in front of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "support/process.h"

namespace kv {

// From its construction, this process and those that it starts open their windows here. It must
// outlive them. There is no window manager: `windowunmap` and `windowmap` minimise and restore.
class VirtualDisplay {
 public:
  VirtualDisplay();
  ~VirtualDisplay();

  // Runs xdotool and gives what it printed, less the final line break. Throws when it fails.
  std::string Xdotool(std::vector<std::string> arguments) const;

  // Waits until a window with that title shows, and gives its id for xdotool and the calls below.
  std::string AwaitWindow(const std::string& title) const;
  void ClickCloseButton(const std::string& window) const;
  Color PixelAt(const std::string& window, int x, int y) const;  // from the upper left corner
  // Gives spare keys these characters' own key symbols, for xdotool to type them without mapping
  // keys while a program reads them. Programs started later find them in place.
  void MapCharacters(std::u32string_view characters) const;

 private:
  Process server_;
};

// Hide the user's own display, or the machine's GL drivers, from this process and those it starts.
void HideDisplays();
void HideGlDrivers();

}  // namespace kv

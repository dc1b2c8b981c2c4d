// Which kind of device the game runs on, for what differs between phones and desktops.
#pragma once

namespace kv {

enum class RuntimePlatform { Linux, Windows, MacOS, Android, IPhone, TvOS, Tizen };

// Of the operating system that runs the game; the phones' are Other.
enum class OperatingSystemFamily { Other, MacOS, Windows, Linux };

class Platform {
 public:
  static RuntimePlatform Current();  // the one that the program was built for, unless pretended
  static OperatingSystemFamily Family();
  // Whether it is a phone, a tablet or a television box rather than a desktop.
  static bool IsMobile();
  static bool HasTouchScreen();  // the phones and tablets

  // For tests, which play the other platforms' ways on this machine.
  static void Pretend(RuntimePlatform platform);
};

}  // namespace kv

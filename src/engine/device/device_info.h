// What the device tells of itself: the platform, the network it reaches and its identity.
#pragma once

#include <string>
#include <string_view>

namespace kv {

enum class NetworkReachability {
  NotReachable = 0,
  ViaCarrierDataNetwork = 1,
  ViaLocalAreaNetwork = 2,
};

class DeviceInfo {
 public:
  // "Android" on a phone, "Linux" here.
  static std::string_view RuntimePlatform();

  // Whether a default route leads out, and whether through a mobile data interface. It does not
  // try the route.
  static NetworkReachability InternetReachability();

  // The IPv4 address of the first interface that is up, other than loopback; empty for none.
  static std::string LocalIpAddress();

  // 32 hexadecimal digits, the same on every run on this machine, and derived from the machine's
  // id rather than showing it. Throws when the machine has none.
  static std::string UniqueIdentifier();
};

}  // namespace kv

// The scripts' questions about the platform that need no plug-in class, with the fixed answers of
// those that Android does not serve.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/type.h"

namespace kv {

class KvPlatform : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static constexpr std::string_view kBatteryFile = "/sys/class/power_supply/battery/capacity";

  static bool IsEditor() { return false; }
  static std::string GetPlatformName() { return "android"; }
  static std::string GetRuntimePlatform();
  // 0 none, 1 through the carrier's data network, 2 through a local area network.
  static int GetNetworkStatus();

  // The percentage that the kernel reports, or -1 after logging why there is none.
  static float GetBatteryLevel();
  static float ReadBatteryLevel(std::string_view capacityFile);
  static void SetBatteryMonitorEnabled(bool /*flag*/) {}

  // The same on every run, and throws on a machine without an id.
  static std::string GetDeviceId();
  // IPv4, of the first interface that is up; empty when none is.
  static std::string GetIpAddress();
  // Android has them read elsewhere: these log that, and answer -1 and "Error".
  static int GetCarrierType();
  static std::string GetNetType();
  static std::string GetIDFA() { return {}; }
  static std::string GetIDFV() { return {}; }
  static std::string GetiOSVersion() { return {}; }
  static bool Is64Bit() { return s_Is64Bit; }

 private:
  static constexpr bool s_Is64Bit = sizeof(void*) == 8;
};

}  // namespace kv

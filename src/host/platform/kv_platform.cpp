#include "host/platform/kv_platform.h"

#include <charconv>
#include <exception>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/device_info.h"

namespace kv {
namespace {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

}  // namespace

const Type KvPlatform::kType = Describe<KvPlatform>("KvPlatform");

std::string KvPlatform::GetRuntimePlatform() { return std::string(DeviceInfo::RuntimePlatform()); }

int KvPlatform::GetNetworkStatus() { return static_cast<int>(DeviceInfo::InternetReachability()); }

float KvPlatform::GetBatteryLevel() { return ReadBatteryLevel(kBatteryFile); }

float KvPlatform::ReadBatteryLevel(std::string_view capacityFile) {
  try {
    const std::string text = ReadFile(capacityFile);
    const std::string_view digits = Trimmed(text);
    std::int32_t level = 0;
    const auto [end, problem] = std::from_chars(digits.begin(), digits.end(), level);
    if (digits.empty() || problem != std::errc() || end != digits.end()) {
      throw Error(ErrorKind::Format, "{} holds no whole number", capacityFile);
    }
    return static_cast<float>(level);
  } catch (const std::exception& error) {
    Log::Error("Failed to read battery power : {}", error.what());
    return -1;
  }
}

std::string KvPlatform::GetDeviceId() { return DeviceInfo::UniqueIdentifier(); }

int KvPlatform::GetCarrierType() {
  Log::Error("安卓获取运营商信息不在这!!!");
  return -1;
}

std::string KvPlatform::GetIpAddress() { return DeviceInfo::LocalIpAddress(); }

std::string KvPlatform::GetNetType() {
  Log::Error("安卓获取网络类型不在这!!!");
  return "Error";
}

}  // namespace kv

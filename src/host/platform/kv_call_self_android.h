// Device facts, copies out of the application package, and a restart, from the Android plug-in
// class `CallMethod`, the current activity and the package manager.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/type.h"
#include "engine/device/android/android_bridge.h"

namespace kv {

// Android's failures reach the caller. So does a failed set-up, at the first call and every later
// one: the class then cannot work at all.
class KvCallSelfAndroid : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static constexpr std::string_view kCallMethodClass = "com.android.callandroid.CallMethod";

  // The bytes as UTF-8; throws when the answer is no byte array.
  static std::string readFromStreamAsset(std::string_view path);

  // Each first makes the target's folder, and throws, before any call, for a target without one.
  static void CopyFromSteamAsset(std::string_view name, std::string_view tarPath);
  static void CopyFileFromZip(std::string_view readFileName, std::string_view outPathString);
  static bool CopyFromSteamAsset_S(std::string_view name, std::string_view tarPath);
  // Looks for the name below "assets/".
  static bool CopyFileFromZip_S(std::string_view readFileName, std::string_view outPathString);
  // Out of the streaming files, and else out of the package's archive.
  static bool MoveFileFromStreamingAssetPath_S(std::string_view name, std::string_view tarPath);

  static float MonitorBatteryState();
  static std::optional<std::string> GetSystemVersion();
  static std::optional<std::string> GetSystemModel();
  static std::optional<std::string> GetDeviceBrand();
  static std::optional<std::string> GetIniConfig();
  static std::optional<std::string> GetIMEI();
  static std::optional<std::string> GetCpuName();
  // Asked again for as long as the answer is -1.
  static std::int32_t GetOperatorType();
  // Asked again for as long as the answer is the empty text.
  static std::optional<std::string> GetMainObbFilePath();

  static std::int32_t CheckPermission(std::string_view permission);
  static std::int32_t GetMetaData(std::string_view name);
  static std::optional<std::string> GetMetaDataStr(std::string_view name);

  static std::int32_t GetVersionCode();
  static std::optional<std::string> GetVersionName();

  // Asks the Android side to start the application again, and lets go of it: the class cannot be
  // used after this. The delay counts in whole units.
  static void Restart(float delay);

 private:
  // Sets up at the first call.
  static void Ready();
  static AndroidValue Ask(std::string_view method, std::span<const AndroidValue> args = {});
  static AndroidValue AskActivity(std::string_view method, std::string_view argument);
  static AndroidValue PackageInfoField(std::string_view field);

  static inline AndroidRef playerClass;
  static inline AndroidRef androidCall;
  static inline std::int32_t operatorType = -1;
  static inline AndroidRef currentActivity;
  static inline std::optional<std::string> OBB_PATH = "";

  static inline std::exception_ptr setUpFailure_;
  static inline bool setUp_ = false;
  static inline bool restarted_ = false;
};

}  // namespace kv

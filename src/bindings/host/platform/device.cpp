#include "bindings/host/platform.h"
#include "host/platform/kv_call_self_android.h"
#include "host/platform/kv_clip_board.h"
#include "host/platform/kv_platform.h"
#include "host/platform/kw_device_util.h"
#include "script/class.h"

namespace kv {

void Lua_KvCallSelfAndroid::reg(lua_State* l) {
  using T = KvCallSelfAndroid;
  script::Class<T>(l, "KvCallSelfAndroid")
      .Constructor<&script::New<T>>()
      .Static<&T::readFromStreamAsset>("readFromStreamAsset")
      .Static<&T::CopyFromSteamAsset>("CopyFromSteamAsset")
      .Static<&T::CopyFileFromZip>("CopyFileFromZip")
      .Static<&T::CopyFromSteamAsset_S>("CopyFromSteamAsset_S")
      .Static<&T::CopyFileFromZip_S>("CopyFileFromZip_S")
      .Static<&T::MoveFileFromStreamingAssetPath_S>("MoveFileFromStreamingAssetPath_S")
      .Static<&T::MonitorBatteryState>("MonitorBatteryState")
      .Static<&T::GetSystemVersion>("GetSystemVersion")
      .Static<&T::GetSystemModel>("GetSystemModel")
      .Static<&T::GetDeviceBrand>("GetDeviceBrand")
      .Static<&T::GetIniConfig>("GetIniConfig")
      .Static<&T::GetIMEI>("GetIMEI")
      .Static<&T::GetCpuName>("GetCpuName")
      .Static<&T::GetOperatorType>("GetOperatorType")
      .Static<&T::GetMainObbFilePath>("GetMainObbFilePath")
      .Static<&T::CheckPermission>("CheckPermission")
      .Static<&T::GetMetaData>("GetMetaData")
      .Static<&T::GetMetaDataStr>("GetMetaDataStr")
      .Static<&T::GetVersionCode>("GetVersionCode")
      .Static<&T::GetVersionName>("GetVersionName")
      .Static<&T::Restart>("Restart");
}

void Lua_KvClipBoard::reg(lua_State* l) {
  script::Class<KvClipBoard>(l, "KvClipBoard")
      .Constructor<&script::New<KvClipBoard>>()
      .Static<&KvClipBoard::GetFromClipBoard>("GetFromClipBoard")
      .Static<&KvClipBoard::CopyToClipBoard>("CopyToClipBoard");
}

void Lua_KvPlatform::reg(lua_State* l) {
  using T = KvPlatform;
  script::Class<T>(l, "KvPlatform")
      .Constructor<&script::New<T>>()
      .Static<&T::IsEditor>("IsEditor")
      .Static<&T::GetPlatformName>("GetPlatformName")
      .Static<&T::GetRuntimePlatform>("GetRuntimePlatform")
      .Static<&T::GetNetworkStatus>("GetNetworkStatus")
      .Static<&T::GetBatteryLevel>("GetBatteryLevel")
      .Static<&T::SetBatteryMonitorEnabled>("SetBatteryMonitorEnabled")
      .Static<&T::GetDeviceId>("GetDeviceId")
      .Static<&T::GetCarrierType>("GetCarrierType")
      .Static<&T::GetIpAddress>("GetIpAddress")
      .Static<&T::GetNetType>("GetNetType")
      .Static<&T::GetIDFA>("GetIDFA")
      .Static<&T::GetIDFV>("GetIDFV")
      .Static<&T::GetiOSVersion>("GetiOSVersion")
      .Static<&T::Is64Bit>("Is64Bit");
}

void Lua_KwDeviceUtil::reg(lua_State* l) {
  script::Class<KwDeviceUtil>(l, "KwDeviceUtil")
      .Constructor<&script::New<KwDeviceUtil>>()
      .Static<&KwDeviceUtil::GetDeivceName>("GetDeivceName")
      .Static<&KwDeviceUtil::GetAndroidNotchInfo>("GetAndroidNotchInfo")
      .Static<&KwDeviceUtil::GetIOSNotchInfo>("GetIOSNotchInfo");
}

}  // namespace kv

#include "host/platform/kv_call_self_android.h"

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/base/bytes.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/unicode.h"
#include "host/platform/android_values.h"

namespace kv {
namespace {

constexpr std::string_view kActivityField = "currentActivity";
constexpr std::string_view kZipFolder = "assets/";

// The folder of the target with every missing parent.
void MakeFolderFor(std::string_view target) {
  const std::filesystem::path path(target);
  if (!path.has_parent_path()) {
    throw Error(ErrorKind::Argument, "cannot copy to \"{}\": it names no folder", target);
  }
  MakeFolder(path.parent_path());
}

AndroidRef CurrentActivity(const AndroidRef& playerClass) {
  return AnswerAsObject(AndroidBridge::Get().GetStaticField(playerClass, kActivityField),
                        kActivityField);
}

}  // namespace

const Type KvCallSelfAndroid::kType = Describe<KvCallSelfAndroid>("KvCallSelfAndroid");

void KvCallSelfAndroid::Ready() {
  if (restarted_) {
    throw Error(ErrorKind::InvalidOperation, "KvCallSelfAndroid has let go of Android to restart");
  }
  if (setUpFailure_) std::rethrow_exception(setUpFailure_);
  if (setUp_) return;
  try {
    operatorType = -1;
    OBB_PATH = "";
    AndroidBridge& android = AndroidBridge::Get();
    playerClass = android.FindClass(AndroidBridge::kPlayerClass);
    androidCall = android.FindClass(kCallMethodClass);
    currentActivity = CurrentActivity(playerClass);
    const AndroidValue activity = currentActivity;
    android.CallStatic(androidCall, "init", std::span(&activity, 1));
    setUp_ = true;
  } catch (const std::exception&) {
    setUpFailure_ = std::current_exception();
    throw;
  }
}

AndroidValue KvCallSelfAndroid::Ask(std::string_view method, std::span<const AndroidValue> args) {
  Ready();
  return AndroidBridge::Get().CallStatic(androidCall, method, args);
}

AndroidValue KvCallSelfAndroid::AskActivity(std::string_view method, std::string_view argument) {
  Ready();
  const AndroidValue text = std::string(argument);
  // A static method of the activity's class, reached through the activity.
  return AndroidBridge::Get().Call(currentActivity, method, std::span(&text, 1));
}

std::string KvCallSelfAndroid::readFromStreamAsset(std::string_view path) {
  const AndroidValue name = std::string(path);
  const AndroidValue answer = Ask("readFromStreamAsset", std::span(&name, 1));
  const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&answer);
  if (!bytes) {
    throw Error(ErrorKind::NotFound, "readFromStreamAsset gave no bytes for \"{}\"", path);
  }
  return ToUtf8(ToUtf16(AsText(*bytes)));
}

void KvCallSelfAndroid::CopyFromSteamAsset(std::string_view name, std::string_view tarPath) {
  MakeFolderFor(tarPath);
  const AndroidValue args[] = {std::string(name), std::string(tarPath)};
  Ask("CopyFromSteamAsset", args);
}

void KvCallSelfAndroid::CopyFileFromZip(std::string_view readFileName,
                                        std::string_view outPathString) {
  MakeFolderFor(outPathString);
  const AndroidValue args[] = {std::string(readFileName), std::string(outPathString)};
  Ask("CopyFileFromZip", args);
}

bool KvCallSelfAndroid::CopyFromSteamAsset_S(std::string_view name, std::string_view tarPath) {
  MakeFolderFor(tarPath);
  const AndroidValue args[] = {std::string(name), std::string(tarPath)};
  return AnswerAsBool(Ask("CopyFromSteamAsset_S", args), "CopyFromSteamAsset_S");
}

bool KvCallSelfAndroid::CopyFileFromZip_S(std::string_view readFileName,
                                          std::string_view outPathString) {
  MakeFolderFor(outPathString);
  const AndroidValue args[] = {std::string(kZipFolder) + std::string(readFileName),
                               std::string(outPathString)};
  return AnswerAsBool(Ask("CopyFileFromZip_S", args), "CopyFileFromZip_S");
}

bool KvCallSelfAndroid::MoveFileFromStreamingAssetPath_S(std::string_view name,
                                                         std::string_view tarPath) {
  return CopyFromSteamAsset_S(name, tarPath) || CopyFileFromZip_S(name, tarPath);
}

float KvCallSelfAndroid::MonitorBatteryState() {
  return AnswerAsFloat(Ask("MonitorBatteryState"), "MonitorBatteryState");
}

std::optional<std::string> KvCallSelfAndroid::GetSystemVersion() {
  return AnswerAsText(Ask("GetSystemVersion"), "GetSystemVersion");
}

std::optional<std::string> KvCallSelfAndroid::GetSystemModel() {
  return AnswerAsText(Ask("GetSystemModel"), "GetSystemModel");
}

std::optional<std::string> KvCallSelfAndroid::GetDeviceBrand() {
  return AnswerAsText(Ask("GetDeviceBrand"), "GetDeviceBrand");
}

std::optional<std::string> KvCallSelfAndroid::GetIniConfig() {
  return AnswerAsText(Ask("GetiniConfig"), "GetiniConfig");
}

std::optional<std::string> KvCallSelfAndroid::GetIMEI() {
  return AnswerAsText(Ask("GetIMEI"), "GetIMEI");
}

std::optional<std::string> KvCallSelfAndroid::GetCpuName() {
  return AnswerAsText(Ask("GetCpuName"), "GetCpuName");
}

std::int32_t KvCallSelfAndroid::GetOperatorType() {
  Ready();
  if (operatorType == -1) operatorType = AnswerAsInt(Ask("GetOperatorType"), "GetOperatorType");
  return operatorType;
}

std::optional<std::string> KvCallSelfAndroid::GetMainObbFilePath() {
  Ready();
  if (OBB_PATH == "") OBB_PATH = AnswerAsText(Ask("GetMainObbFilePath"), "GetMainObbFilePath");
  return OBB_PATH;
}

std::int32_t KvCallSelfAndroid::CheckPermission(std::string_view permission) {
  return AnswerAsInt(AskActivity("CheckPermission", permission), "CheckPermission");
}

std::int32_t KvCallSelfAndroid::GetMetaData(std::string_view name) {
  return AnswerAsInt(AskActivity("GetMetaData", name), "GetMetaData");
}

std::optional<std::string> KvCallSelfAndroid::GetMetaDataStr(std::string_view name) {
  return AnswerAsText(AskActivity("GetMetaDataStr", name), "GetMetaDataStr");
}

AndroidValue KvCallSelfAndroid::PackageInfoField(std::string_view field) {
  Ready();
  // Handles of this call only.
  AndroidBridge& android = AndroidBridge::Get();
  const AndroidRef activity = CurrentActivity(android.FindClass(AndroidBridge::kPlayerClass));
  const AndroidRef manager =
      AnswerAsObject(android.Call(activity, "getPackageManager", {}), "getPackageManager");
  const AndroidValue args[] = {android.Call(activity, "getPackageName", {}), std::int32_t{0}};
  const AndroidRef info =
      AnswerAsObject(android.Call(manager, "getPackageInfo", args), "getPackageInfo");
  return android.GetField(info, field);
}

std::int32_t KvCallSelfAndroid::GetVersionCode() {
  return AnswerAsInt(PackageInfoField("versionCode"), "versionCode");
}

std::optional<std::string> KvCallSelfAndroid::GetVersionName() {
  return AnswerAsText(PackageInfoField("versionName"), "versionName");
}

void KvCallSelfAndroid::Restart(float delay) {
  if (!std::isfinite(delay) || std::abs(delay) >= static_cast<float>(1 << 30)) {
    throw Error(ErrorKind::Argument, "{} is no delay", delay);
  }
  const AndroidValue units = static_cast<std::int32_t>(delay);
  Ask("DoRestart", std::span(&units, 1));
  playerClass.reset();
  androidCall.reset();
  currentActivity.reset();
  restarted_ = true;
}

}  // namespace kv

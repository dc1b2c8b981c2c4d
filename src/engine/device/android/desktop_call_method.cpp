// The plug-in class of device facts and package files, answered from this machine.
#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/android/desktop_classes.h"
#include "engine/device/android/machine_facts.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kZipAssets = "assets/";  // where a phone's package keeps package/
constexpr std::int32_t kNoCarrier = 0;
const ParameterTypes kTwoTexts = {"java.lang.String", "java.lang.String"};

[[noreturn]] void Missing(std::string_view name) {
  throw AndroidException(ErrorKind::Io, fmt::format("java.io.FileNotFoundException: {}", name));
}

// The file of the package folder that the name leads to. A name that leads out of the folder,
// by "..", from the root or through a link, is refused.
fs::path PackageFile(std::string_view name) {
  const fs::path relative(name);
  const bool inside =
      !name.empty() && name.find('\0') == name.npos && relative.is_relative() &&
      std::ranges::none_of(relative, [](const fs::path& part) { return part == ".."; });
  if (!inside) {
    throw AndroidException(ErrorKind::Argument,
                           fmt::format("java.lang.IllegalArgumentException: {} leads out of the "
                                       "package",
                                       name));
  }
  std::error_code cause;
  const fs::path package = fs::canonical(Application::dataPath, cause);
  if (cause) Missing(name);
  fs::path file = fs::canonical(package / relative, cause);
  if (cause || !FileExists(file)) Missing(name);
  const auto [end, rest] = std::ranges::mismatch(package, file);
  if (end != package.end() || rest == file.end()) {
    throw AndroidException(ErrorKind::Argument,
                           fmt::format("java.lang.IllegalArgumentException: {} leads out of the "
                                       "package",
                                       name));
  }
  return file;
}

// An entry of the phone's package file, which holds package/ under "assets/".
fs::path ZipEntryFile(std::string_view entry) {
  if (!entry.starts_with(kZipAssets)) Missing(entry);
  return PackageFile(entry.substr(kZipAssets.size()));
}

// Copies beside the target and renames, so that a failure leaves no part of a file behind.
void CopyOut(const fs::path& source, const std::string& target) {
  const fs::path part = target + ".part";
  std::error_code cause;
  fs::copy_file(source, part, fs::copy_options::overwrite_existing, cause);
  if (!cause) fs::rename(part, target, cause);
  if (cause) {
    fs::remove(part);
    throw AndroidException(ErrorKind::Io,
                           fmt::format("java.io.IOException: {}: {}", target, cause.message()));
  }
}

// A copy that answers whether it worked, and logs why when it did not.
AndroidValue Succeeds(const std::function<void()>& copy) {
  try {
    copy();
    return true;
  } catch (const AndroidException& error) {
    Log::Warning("{}", error.what());
    return false;
  }
}

AndroidValue Fails(const std::string& what) {
  throw AndroidException(ErrorKind::NotSupported, what);
}

template <class Fact>
DesktopMethodBody Answer(Fact fact) {
  return [fact](DesktopObject*, std::span<const AndroidValue>) -> AndroidValue { return fact(); };
}

}  // namespace

DesktopClasses DesktopCallMethodClasses() {
  auto type = std::make_shared<DesktopClass>("com.android.callandroid.CallMethod");
  const MachineFacts facts;
  type->Static("init", {"android.app.Activity"}, [](auto, auto) -> AndroidValue { return {}; })
      .Static("readFromStreamAsset", {"java.lang.String"},
              [](DesktopObject*, std::span<const AndroidValue> args) -> AndroidValue {
                const std::string bytes = ReadFile(PackageFile(TextArgument(args, 0)));
                return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
              })
      .Static("CopyFromSteamAsset", kTwoTexts,
              [](DesktopObject*, std::span<const AndroidValue> args) -> AndroidValue {
                CopyOut(PackageFile(TextArgument(args, 0)), TextArgument(args, 1));
                return {};
              })
      .Static("CopyFileFromZip", kTwoTexts,
              [](DesktopObject*, std::span<const AndroidValue> args) -> AndroidValue {
                CopyOut(ZipEntryFile(TextArgument(args, 0)), TextArgument(args, 1));
                return {};
              })
      .Static("CopyFromSteamAsset_S", kTwoTexts,
              [](DesktopObject*, std::span<const AndroidValue> args) {
                return Succeeds(
                    [&] { CopyOut(PackageFile(TextArgument(args, 0)), TextArgument(args, 1)); });
              })
      .Static("CopyFileFromZip_S", kTwoTexts,
              [](DesktopObject*, std::span<const AndroidValue> args) {
                return Succeeds(
                    [&] { CopyOut(ZipEntryFile(TextArgument(args, 0)), TextArgument(args, 1)); });
              })
      .Static("MonitorBatteryState", {}, Answer([facts] { return facts.BatteryLevel(); }))
      .Static("GetSystemVersion", {}, Answer([] { return MachineFacts::SystemVersion(); }))
      .Static("GetSystemModel", {}, Answer([facts] { return facts.Model(); }))
      .Static("GetDeviceBrand", {}, Answer([facts] { return facts.Brand(); }))
      .Static("GetCpuName", {}, Answer([facts] { return facts.CpuName(); }))
      // A desktop has no telephone, no SIM card and no expansion file.
      .Static("GetIMEI", {}, Answer([] { return std::string(); }))
      .Static("GetOperatorType", {}, Answer([] { return kNoCarrier; }))
      .Static("GetMainObbFilePath", {}, Answer([] { return std::string(); }))
      .Static("GetiniConfig", {},
              Answer([] { return Fails("GetiniConfig: the desktop has no ini configuration"); }))
      .Static("DoRestart", {"int"},
              Answer([] { return Fails("DoRestart: the desktop cannot restart the game"); }));
  return {type};
}

DesktopClasses DesktopSplashClasses() {
  auto type = std::make_shared<DesktopClass>("com.quillmoor.util.KvCSReceiver");
  // The desktop shows no splash of its own, so there is none to hide.
  type->Static("HideSplash", {}, [](auto, auto) -> AndroidValue { return {}; });
  return {type};
}

}  // namespace kv

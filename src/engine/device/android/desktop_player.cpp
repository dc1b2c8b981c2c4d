// The player class, the activity that it holds, and the activity's package.
#include <fmt/core.h>

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/base/application.h"
#include "engine/device/android/desktop_classes.h"
#include "engine/device/clipboard.h"

namespace kv {
namespace {

constexpr std::int32_t kPermissionGranted = 0;  // as Android's package manager has it

// "kvhost." and the game's name in the letters that a Java package allows.
std::string PackageName() {
  std::string name = "kvhost.";
  for (const unsigned char c : Application::productName) {
    name += std::isalnum(c) && c < 0x80 ? static_cast<char>(std::tolower(c)) : '_';
  }
  return name.size() > 7 ? name : name + "game";
}

// The version's first three numbers as major * 10000 + minor * 100 + patch: "2.1" is 20100. What
// follows a part that is not a number counts as 0.
std::int32_t VersionCode(std::string_view version) {
  constexpr std::array<std::int32_t, 3> kScales = {10000, 100, 1};
  constexpr std::array<std::int32_t, 3> kLargest = {200000, 99, 99};
  std::int32_t code = 0;
  const char* at = version.data();
  const char* const end = at + version.size();
  for (std::size_t i = 0; i < kScales.size(); ++i) {
    std::int32_t part = 0;
    const auto [next, failure] = std::from_chars(at, end, part);
    if (failure != std::errc() || part < 0 || part > kLargest[i]) break;
    code += part * kScales[i];
    if (next == end || *next != '.') break;
    at = next + 1;
  }
  return code;
}

AndroidValue None(DesktopObject*, std::span<const AndroidValue>) { return {}; }

}  // namespace

DesktopClasses DesktopPlayerClasses(TaskThread& uiThread) {
  auto info = std::make_shared<DesktopClass>("android.content.pm.PackageInfo");

  auto manager = std::make_shared<DesktopClass>("android.content.pm.PackageManager");
  manager->Method("getPackageInfo", {"java.lang.String", "int"},
                  [info](DesktopObject*, std::span<const AndroidValue> args) -> AndroidValue {
                    const std::string& name = TextArgument(args, 0);
                    if (name != PackageName()) {
                      throw AndroidException(
                          ErrorKind::NotFound,
                          "android.content.pm.PackageManager$NameNotFoundException: " + name);
                    }
                    return std::make_shared<DesktopObject>(
                        info,
                        DesktopObject::Fields{{"versionCode", VersionCode(Application::version)},
                                              {"versionName", Application::version}});
                  });
  const AndroidRef managerObject = std::make_shared<DesktopObject>(manager);

  auto activity = std::make_shared<DesktopClass>(
      "kvhost.DesktopActivity",
      std::vector<std::string>{"android.app.Activity", "android.content.Context"});
  activity
      ->Static("CheckPermission", {"java.lang.String"},
               [](auto, auto) -> AndroidValue { return kPermissionGranted; })
      // The desktop has no manifest, so no meta-data: Android answers 0 and null then.
      .Static("GetMetaData", {"java.lang.String"}, [](auto, auto) -> AndroidValue { return 0; })
      .Static("GetMetaDataStr", {"java.lang.String"}, None)
      .Method("systemCopyBuffer", {},
              [](auto, auto) -> AndroidValue { return Clipboard::GetText(); })
      .Method("getPackageManager", {},
              [managerObject](auto, auto) -> AndroidValue { return managerObject; })
      .Method("getPackageName", {}, [](auto, auto) -> AndroidValue { return PackageName(); })
      .Method("runOnUiThread", {"java.lang.Runnable"},
              [&uiThread](DesktopObject*, std::span<const AndroidValue> args) -> AndroidValue {
                AndroidRef runnable = ObjectArgument(args, 0);
                if (!runnable) throw NullObject("runOnUiThread was given no runnable");
                uiThread.Post(
                    [runnable = std::move(runnable)] { CallDesktopObject(runnable, "run", {}); });
                return {};
              });
  const AndroidRef activityObject = std::make_shared<DesktopObject>(activity);

  auto player = std::make_shared<DesktopClass>(std::string(AndroidBridge::kPlayerClass));
  player
      ->StaticField("currentActivity",
                    [activityObject]() -> AndroidValue { return activityObject; })
      .Static("SendMessage", {"java.lang.String", "java.lang.String", "java.lang.String"},
              [](DesktopObject*, std::span<const AndroidValue> args) -> AndroidValue {
                SendAndroidMessage(TextArgument(args, 0), TextArgument(args, 1),
                                   TextArgument(args, 2));
                return {};
              });
  return {player, activity, manager, info};
}

}  // namespace kv

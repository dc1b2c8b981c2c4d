#include "engine/device/android/machine_facts.h"

#include <sys/utsname.h>

#include <charconv>
#include <sstream>
#include <system_error>

#include "engine/base/files.h"
#include "engine/device/android/android_bridge.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  // The device tree ends its texts with a NUL.
  while (!text.empty() && (kSpace.find(text.back()) != text.npos || text.back() == '\0')) {
    text.remove_suffix(1);
  }
  while (!text.empty() && kSpace.find(text.front()) != text.npos) text.remove_prefix(1);
  return std::string(text);
}

std::string TextOrEmpty(const fs::path& path) {
  try {
    return FileExists(path) ? Trimmed(ReadFile(path)) : std::string();
  } catch (const std::exception&) {
    return {};  // unreadable, as some firmware tables are without rights
  }
}

[[noreturn]] void Untold(std::string_view what) {
  throw AndroidException(ErrorKind::NotSupported,
                         fmt::format("this machine does not tell {}", what));
}

// The value of the first line of /proc/cpuinfo that has the key: "model name\t: ...".
std::string CpuInfoValue(const std::string& cpuInfo, std::string_view key) {
  std::istringstream lines(cpuInfo);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t colon = line.find(':');
    if (colon != line.npos && Trimmed(std::string_view(line).substr(0, colon)) == key) {
      return Trimmed(std::string_view(line).substr(colon + 1));
    }
  }
  return {};
}

}  // namespace

std::string MachineFacts::SystemVersion() {
  utsname names{};
  if (uname(&names) != 0) Untold("its system's version");
  return fmt::format("{} {}", names.sysname, names.release);
}

std::string MachineFacts::Model() const {
  std::string model = FirstText({"sys/class/dmi/id/product_name", "proc/device-tree/model"});
  if (model.empty()) Untold("its model");
  return model;
}

std::string MachineFacts::Brand() const {
  std::string brand = FirstText({"sys/class/dmi/id/sys_vendor", "sys/class/dmi/id/board_vendor"});
  if (brand.empty()) Untold("its maker");
  return brand;
}

std::string MachineFacts::CpuName() const {
  const std::string cpuInfo = TextOrEmpty(root_ / "proc/cpuinfo");
  for (const char* key : {"model name", "Hardware", "cpu model"}) {
    if (std::string name = CpuInfoValue(cpuInfo, key); !name.empty()) return name;
  }
  utsname names{};
  if (uname(&names) != 0) Untold("its processor");
  return names.machine;
}

float MachineFacts::BatteryLevel() const {
  std::error_code cause;
  std::vector<fs::path> supplies;
  for (const auto& entry : fs::directory_iterator(root_ / "sys/class/power_supply", cause)) {
    supplies.push_back(entry.path());
  }
  std::sort(supplies.begin(), supplies.end());
  for (const fs::path& supply : supplies) {
    if (TextOrEmpty(supply / "type") != "Battery") continue;
    const std::string capacity = TextOrEmpty(supply / "capacity");
    int percent = 0;
    const char* end = capacity.data() + capacity.size();
    if (!capacity.empty() && std::from_chars(capacity.data(), end, percent).ptr == end) {
      return static_cast<float>(percent);
    }
  }
  Untold("a battery's level");
}

std::string MachineFacts::FirstText(std::initializer_list<const char*> paths) const {
  for (const char* path : paths) {
    if (std::string text = TextOrEmpty(root_ / path); !text.empty()) return text;
  }
  return {};
}

}  // namespace kv

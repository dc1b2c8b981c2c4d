// What the desktop bridge tells of this machine, from the kernel and its files.
#pragma once

#include <filesystem>
#include <string>

namespace kv {

// Each answer is true of the machine, or throws AndroidException(NotSupported) when the machine
// does not tell. The root stands for "/", so that a test can give files of its own.
class MachineFacts {
 public:
  explicit MachineFacts(std::filesystem::path root = "/") : root_(std::move(root)) {}

  static std::string SystemVersion();  // the kernel's name and release: "Linux 6.1.0-18-amd64"
  std::string Model() const;           // from the firmware's tables, or the device tree
  std::string Brand() const;           // the maker, from the firmware's tables
  std::string CpuName() const;         // the processor's model name, else its architecture
  float BatteryLevel() const;          // in percent, of the first battery

 private:
  // The first of the files that holds a text, trimmed; empty when none does.
  std::string FirstText(std::initializer_list<const char*> paths) const;

  std::filesystem::path root_;
};

}  // namespace kv

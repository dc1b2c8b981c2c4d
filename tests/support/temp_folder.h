// A scratch folder that is removed with all it holds.
#pragma once

#include <filesystem>
#include <string_view>

namespace kv {

class TempFolder {
 public:
  explicit TempFolder(const std::filesystem::path& parent);
  TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& Path() const { return path_; }
  // Makes the file's folders too, and gives its full path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view content) const;

 private:
  std::filesystem::path path_;
};

}  // namespace kv

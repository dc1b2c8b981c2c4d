// Stages the new bundle folder beside the old, which stays usable until the new is complete.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kv {

class Output {
 public:
  explicit Output(const std::filesystem::path& game);
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output();  // removes whichever folder is not in use

  std::filesystem::path Published(const std::string& bundle) const { return published_ / bundle; }
  std::filesystem::path Staged(const std::string& bundle) const { return staged_ / bundle; }

  // Stages the published bundle as it is.
  void Keep(const std::string& bundle) const;

  // Replaces the bundle folder and the bundle list: both or, when it throws, neither.
  void Publish(std::string_view bundleList) const;

 private:
  std::filesystem::path list_;
  std::filesystem::path published_;
  std::filesystem::path staged_;
  std::filesystem::path retired_;
};

// Leaves a file that already has this content untouched.
void UpdateFile(const std::filesystem::path& file, std::string_view content);

}  // namespace kv

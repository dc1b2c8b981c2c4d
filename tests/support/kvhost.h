// A fixture that writes a game folder and plays it with the real executable, as a user would.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace kv {

class Kvhost : public testing::Test {
 protected:
  using Words = std::vector<std::string>;

  Kvhost() { HideDisplays(); }

  std::filesystem::path GamePath() const { return folder.Path() / "game"; }
  void Write(const std::string& file, const std::string& content) const {
    folder.Write("game/" + file, content);
  }

  void PackSample() const {
    std::filesystem::copy(KV_SAMPLE_PATH, GamePath(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(GamePath() / ".kvpack.json");  // nothing of an earlier run is kept
    ExpectEnd(Process({KV_PACK_PATH, GamePath()}).Finish(), 0);
  }

  Process Launch(const Words& options) const {
    Words command = {KV_HOST_PATH, GamePath(), "--data", folder.Path() / "data"};
    command.insert(command.end(), options.begin(), options.end());
    return Process(command);
  }

  // A sanitizer's report may end the run with the very status that a test expects.
  static void ExpectEnd(const ProcessResult& run, int status, const Words& says = {}) {
    EXPECT_EQ(run.status, status) << run.output;
    for (const std::string& text : says) EXPECT_THAT(run.output, testing::HasSubstr(text));
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("Sanitizer")));
    EXPECT_THAT(run.output, testing::Not(testing::HasSubstr("runtime error:")));
  }

  // The errors and warnings in the output, whether the host's or a library's.
  static std::string Complaints(const ProcessResult& run) {
    std::istringstream output(run.output);
    std::string lines;
    for (std::string line; std::getline(output, line);) {
      if (line.find("error: ") != line.npos || line.find("warning: ") != line.npos)
        lines += line + '\n';
    }
    return lines;
  }

  TempFolder folder;
};

inline constexpr const char* kMain = "resources/lua/main.lua";
inline constexpr const char* kEmptyMain = "function main() return {} end";

}  // namespace kv

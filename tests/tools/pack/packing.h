// A game folder for the real kvpack to run on, and ways to look into what it wrote.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/process.h"
#include "support/temp_folder.h"

namespace kv {

class Packing : public testing::Test {
 protected:
  using Names = std::vector<std::string>;
  using Files = std::map<std::string, std::string>;

  Packing() { game.Write("game.json", "{}"); }

  void WriteAssets(const Files& files) const;
  ProcessResult TryPack() const;
  void Pack() const;  // expects silent success

  std::filesystem::path BundlePath(const std::string& bundle) const;
  Names Bundles() const;
  std::string BundleList() const;
  std::string Entry(const std::string& bundle, const std::string& path) const;
  Names DependenciesOf(const std::string& bundle) const;

  TempFolder game;
};

}  // namespace kv

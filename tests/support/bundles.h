// Writes bundles straight into a game folder, as kvpack would.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/bundle_file.h"
#include "engine/base/math.h"
#include "support/temp_folder.h"

namespace kv {

struct TestBundle {
  std::string name;
  std::vector<BundleEntry> files;  // by resource path
  std::vector<std::string> dependencies = {};
};

// With the manifest, the bundle list and, unless it is among them, an empty shader bundle.
void WriteBundles(const TempFolder& game, const std::vector<TestBundle>& bundles);

// A PNG file of one colour.
std::string PlainPng(int width, int height, Color color = kWhite);

}  // namespace kv

// The assets of all open bundles, among which references and scenes are found.
#pragma once

#include <string>

#include "engine/assets/bundles/bundled_asset.h"

namespace kv {

class OpenAssets {
 public:
  static void Add(const BundledAsset::Ptr& asset);
  static void Remove(const BundledAsset::Ptr& asset);

  // Where several bundles have the path: the referrer's own, or else the one opened first.
  static BundledAsset::Ptr Find(const std::string& path, const BundledAsset& referrer);

  // Builds the asset, after all that it refers to, unless it is loaded. Failures are logged.
  static void Load(const BundledAsset::Ptr& asset);
};

}  // namespace kv

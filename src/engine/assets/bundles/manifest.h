// Reads the manifest entry: a JSON object of each bundle's direct dependencies.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/importer.h"

namespace kv {

// Builds an AssetBundleManifest.
std::unique_ptr<DecodedAsset> DecodeManifest(std::string_view content);

}  // namespace kv

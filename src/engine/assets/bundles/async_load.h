// Loads a bundled asset over several frames.
#pragma once

#include <memory>

#include "engine/assets/asset_request.h"
#include "engine/assets/bundles/bundled_asset.h"

namespace kv {

// Workers decode the asset and, as they come to light, those that it refers to; then the main
// thread builds them all in one frame. Without an asset, the request ends with none.
std::shared_ptr<AssetRequest> StartAsyncLoad(BundledAsset::Ptr asset, const Type& type);

}  // namespace kv

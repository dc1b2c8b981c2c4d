// Templates out of the bundle loader, for the trees and the streaming manager.
#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv::streamed_template {

// Both take a reference to the path's bundle as the loader does, and throw without a loader. An
// asset of another kind makes Load give the reference back and throw.
Handle<SceneObject> Load(std::string_view path);
void StartLoad(std::string_view path, KvAssetBundleLoader::AssetAction action);
void Unload(std::string_view path);

// None stays none. For an asset of another kind, it calls `undo` and throws.
Handle<SceneObject> Require(const Handle<Object>& asset, std::string_view path, const Action& undo);

}  // namespace kv::streamed_template

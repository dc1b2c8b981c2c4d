/*
 * Fetches assets from the bundle loader and narrows them to scene objects. Load and StartLoad
 * throw when there is no loader, while Unload then does nothing, so cleaning up still works after
 * the loader is gone. StartLoad hands over the asset unchecked, and its callback has to pass it
 * through Require.
 */
#include "host/world/streaming/streamed_template.h"

#include <utility>

#include "engine/base/error.h"

namespace kv::streamed_template {
namespace {

KvAssetBundleLoader& Loader() {
  KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance();
  if (!loader) throw Error(ErrorKind::NullReference, "there is no KvAssetBundleLoader");
  return *loader;
}

}  // namespace

Handle<SceneObject> Load(std::string_view path) {
  // LoadAsset has already taken the bundle reference, so the undo step returns it if the asset is
  // of the wrong kind.
  return Require(Loader().LoadAsset(path), path, [path] { Unload(path); });
}

void StartLoad(std::string_view path, KvAssetBundleLoader::AssetAction action) {
  Loader().StartLoadAsset(path, std::move(action));
}

void Unload(std::string_view path) {
  if (KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance()) loader->unLoadAsset(path);
}

Handle<SceneObject> Require(const Handle<Object>& asset, std::string_view path,
                            const Action& undo) {
  Handle<SceneObject> prefab = asset.As<SceneObject>();
  if (prefab || !asset) return prefab;
  // The type is read before undo, which may unload the asset.
  const std::string_view kind = asset->GetType().Name();
  undo();
  throw Error(ErrorKind::InvalidCast, "{} is no template but an asset of type {}", path, kind);
}

}  // namespace kv::streamed_template

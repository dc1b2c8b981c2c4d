// An open bundle, from which assets are loaded by name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_request.h"

namespace kv {

class BundleRequest;

// A bundle stays open until it is unloaded, and loads each of its assets once. A reference to
// another asset is resolved among all open bundles; one that leads nowhere is logged and left
// empty. Scenes::Load finds the scenes of open bundles.
class AssetBundle : public Object {
  KV_TYPE(Object)

 public:
  // None when the file is missing or damaged.
  static Handle<AssetBundle> Open(const std::filesystem::path& file);
  static std::shared_ptr<BundleRequest> OpenAsync(const std::filesystem::path& file);

  // By full name ("Assets/Res/ui/icon.png") or by file name alone, in any case. None when there is
  // no such asset of that class, or when it is damaged, which is logged.
  Handle<Object> LoadAsset(std::string_view name, const Type& type = Object::kType);
  // Reads and decodes on workers, what the asset refers to as well. Always done in a later frame,
  // and with none when the bundle is unloaded meanwhile.
  std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name,
                                               const Type& type = Object::kType);
  // Every asset of the class, parts included, in the bundle's order.
  std::vector<Handle<Object>> LoadAllAssets(const Type& type = Object::kType);

  // Closes and destroys the bundle, and with `destroyAssets` all that was loaded from it.
  void Unload(bool destroyAssets);
};

class BundleRequest : public AsyncOperation {
  KV_TYPE(AsyncOperation)

 public:
  // None until the request is done, and when the open failed.
  Handle<AssetBundle> GetBundle();
};

// The asset that tells which bundles each bundle needs.
class AssetBundleManifest : public Object {
  KV_TYPE(Object)

 public:
  // Direct and indirect, each once, never the bundle itself; empty for an unknown name.
  const std::vector<std::string>& GetAllDependencies(std::string_view bundle) const;
};

// Lets go of every loaded asset, in bundles and built-in resources, that nothing else refers to.
void UnloadUnusedAssets();

}  // namespace kv

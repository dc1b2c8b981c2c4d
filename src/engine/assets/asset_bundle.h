// An open bundle, from which assets are loaded by name.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/asset_request.h"

namespace kv {

class BundledAsset;
class BundleFile;
class BundleRequest;

// A bundle stays open until it is unloaded, and loads each of its assets once. A reference to
// another asset is resolved among all open bundles and then the built-in resources; one that leads
// nowhere, or round a cycle, is logged and left empty. Scenes::Load finds the scenes of open
// bundles, by resource path or by file name without extension.
class AssetBundle : public Object {
  KV_TYPE(Object)

 public:
  // None when the file is missing or damaged; a warning tells why.
  static Handle<AssetBundle> Open(const std::filesystem::path& file);
  static std::shared_ptr<BundleRequest> OpenAsync(const std::filesystem::path& file);

  explicit AssetBundle(const std::shared_ptr<const BundleFile>& file);  // for BundleRequest

  // By full name ("Assets/Res/ui/icon.png") or by file name alone ("icon.png", "icon"), in any
  // case. None when there is no such asset of that class, or when it is damaged, which is logged. A
  // file is loaded afresh once any of its assets has been destroyed.
  Handle<Object> LoadAsset(std::string_view name, const Type& type = Object::kType);
  // Reads and decodes on workers, what the asset refers to as well. Always done in a later frame,
  // and with none when the bundle is unloaded meanwhile.
  std::shared_ptr<AssetRequest> LoadAssetAsync(std::string_view name,
                                               const Type& type = Object::kType);
  // Every asset of the class, parts included, in the bundle's order.
  std::vector<Handle<Object>> LoadAllAssets(const Type& type = Object::kType);

  void DropUnusedAssets();
  // Closes and destroys the bundle, and with `destroyAssets` all that was loaded from it.
  void Unload(bool destroyAssets);
  void DestroyImmediate() override { Unload(false); }

 private:
  using Assets = std::vector<std::shared_ptr<BundledAsset>>;

  std::shared_ptr<BundledAsset> Find(std::string_view name, const Type& type) const;

  Assets assets_;
  std::unordered_map<std::string, Assets> byName_;  // in lower case
};

class BundleRequest : public AsyncOperation {
  KV_TYPE(AsyncOperation)

 public:
  explicit BundleRequest(std::filesystem::path path) : path_(std::move(path)) {}

  // None until the request is done, and when the open failed. The bundle comes into being only
  // here, so a request that is dropped leaves nothing open.
  Handle<AssetBundle> GetBundle();

 private:
  friend class AssetBundle;

  void Read();  // on any thread
  void Finish();

  std::filesystem::path path_;
  std::shared_ptr<const BundleFile> file_;
  std::string failure_;
  Handle<AssetBundle> bundle_;
};

// The asset that tells which bundles each bundle needs.
class AssetBundleManifest : public Object {
  KV_TYPE(Object)

 public:
  using Lists = std::unordered_map<std::string, std::vector<std::string>>;

  explicit AssetBundleManifest(Lists direct) : direct_(std::move(direct)) {}

  // Direct and indirect, each once and after those that it needs, never the bundle itself; empty
  // for an unknown name.
  const std::vector<std::string>& GetAllDependencies(std::string_view bundle) const;

 private:
  Lists direct_;
  mutable Lists all_;  // of the bundles asked about so far
};

// Lets go of every loaded asset, in bundles and built-in resources, that nothing else refers to.
// Those that only they referred to follow within the next few frames.
void UnloadUnusedAssets();

}  // namespace kv

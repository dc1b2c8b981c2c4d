// Loads assets out of bundles by resource path, and counts references to decide when a bundle goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv {

class KvAssetBundleLoader : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static KvAssetBundleLoader* Instance();  // null when there is none

  void Init();
  void Reset();

  // Each of these takes one reference to the path's bundle, which unLoadAsset gives back.
  Handle<Object> LoadAsset(std::string_view resPath);
  std::vector<Handle<Object>> LoadAllAssets(std::string_view resPath);  // empty for none
  Handle<AssetBundle> LoadAssetBunleByResPath(std::string_view resPath);
  void StartLoadAsset(std::string_view resPath, Callback<void(Handle<Object>)> action);

  void unLoadAsset(std::string_view path);
  void UnLoadAsset(std::string_view path) { unLoadAsset(path); }

  // For tests and diagnosis.
  int ReferenceCountOf(std::string_view bundle) const;
  bool IsOpen(std::string_view bundle) const;
};

}  // namespace kv

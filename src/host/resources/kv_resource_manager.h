// One place for scripts to load an asset from the bundles or from the built-in resources.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset_request.h"
#include "engine/scene/behaviour.h"

namespace kv {

class KvResourceManager : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Takes a reference that KvAssetBundleLoader::unLoadAsset gives back. The type only lets a
  // material's path go without ".mat". Any failure gives none and a warning.
  static Handle<Object> LoadFromAssetBundle(std::string assetPath,
                                            const Type* systemTypeInstance = nullptr);

  // These drop the path's extension, as built-in resources have none.
  static Handle<Object> LoadFromResources(std::string_view assetPath,
                                          const Type* systemTypeInstance = nullptr);
  static std::shared_ptr<AssetRequest> LoadFromResourcesAsync(
      std::string_view assetPath, const Type* systemTypeInstance = nullptr);

  // Writes a built-in text resource to a file. On failure it says false, and why in `err`.
  static bool Copy(std::string_view assetPath, std::string_view dstPath,
                   std::optional<std::string>& err);
};

}  // namespace kv

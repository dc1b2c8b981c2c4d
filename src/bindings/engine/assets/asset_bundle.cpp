/*
 * Exposes asset bundles to scripts. The three load calls go through small wrappers that replace an
 * absent type with Object::kType before they reach the bundle, while Unload is bound directly.
 */
#include "engine/assets/asset_bundle.h"

#include "bindings/engine/assets.h"
#include "script/class.h"

namespace kv {
namespace {

// Maps a null type to Object::kType, so that the bundle's functions, which take a reference, never
// have a null pointer dereferenced for them.
const Type& OrAny(const Type* type) { return type ? *type : Object::kType; }

Handle<Object> LoadAsset(AssetBundle& bundle, std::string_view name, const Type* type) {
  return bundle.LoadAsset(name, OrAny(type));
}

std::shared_ptr<AssetRequest> LoadAssetAsync(AssetBundle& bundle, std::string_view name,
                                             const Type* type) {
  return bundle.LoadAssetAsync(name, OrAny(type));
}

std::vector<Handle<Object>> LoadAllAssets(AssetBundle& bundle, const Type* type) {
  return bundle.LoadAllAssets(OrAny(type));
}

}  // namespace

void Lua_Engine_AssetBundle::reg(lua_State* l) {
  script::Class<AssetBundle, Object>(l, "Engine.AssetBundle")
      .Method<&LoadAsset>("LoadAsset")
      .Method<&LoadAssetAsync>("LoadAssetAsync")
      .Method<&LoadAllAssets>("LoadAllAssets")
      .Method<&AssetBundle::Unload>("Unload");
}

}  // namespace kv

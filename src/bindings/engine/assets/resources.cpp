/*
 * Exposes resource loading, text assets, asset requests and data assets to scripts. Load returns
 * the asset itself, while LoadAsync returns a shared AssetRequest, which scripts see as an
 * AsyncOperation with its result under "asset".
 */
#include "engine/assets/resources.h"

#include "bindings/engine/assets.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/data_asset.h"
#include "engine/assets/text_asset.h"
#include "script/class.h"

namespace kv {
namespace {

Handle<Object> Load(std::string_view name, const Type* type) {
  // A null type falls back to Object::kType, the base that TextAsset and DataAsset are registered
  // with.
  return Resources::Load(name, type ? *type : Object::kType);
}

std::shared_ptr<AssetRequest> LoadAsync(std::string_view name, const Type* type) {
  return Resources::LoadAsync(name, type ? *type : Object::kType);
}

}  // namespace

void Lua_Engine_Resources::reg(lua_State* l) {
  script::Class<Resources>(l, "Engine.Resources")
      .Static<&Load>("Load")
      .Static<&LoadAsync>("LoadAsync")
      .Static<&Resources::UnloadUnused>("UnloadUnused")
      .Static<&UnloadUnusedAssets>("UnloadUnusedAssets");
}

void Lua_Engine_TextAsset::reg(lua_State* l) {
  script::Class<TextAsset, Object>(l, "Engine.TextAsset").Property<&TextAsset::Text>("text");
}

void Lua_Engine_AssetRequest::reg(lua_State* l) {
  script::Class<AssetRequest, AsyncOperation>(l, "Engine.AssetRequest")
      .Property<&AssetRequest::GetAsset>("asset");
}

void Lua_Engine_DataAsset::reg(lua_State* l) {
  // No members are added, so scripts have just those of Object on a DataAsset.
  script::Class<DataAsset, Object>(l, "Engine.DataAsset");
}

}  // namespace kv

#include "host/resources/kv_asset_bundle_loader.h"

#include "bindings/host/resources.h"
#include "engine/scene/scene_object.h"
#include "script/class.h"

namespace kv {
namespace {

using Loader = KvAssetBundleLoader;
using script::Select;

std::optional<std::vector<Handle<Object>>> AllAssetsOrNil(Loader& loader,
                                                          std::string_view resPath) {
  auto assets = loader.LoadAllAssets(resPath);
  if (assets.empty()) return std::nullopt;
  return assets;
}

}  // namespace

void Lua_KvAssetBundleLoader::reg(lua_State* l) {
  script::Class<Loader, Behaviour>(l, "KvAssetBundleLoader")
      .Method<&Loader::Init>("Init")
      .Method<&Loader::Reset>("Reset")
      .Method<Select<std::string_view>(&Loader::LoadAsset),
              Select<std::string_view, const Type*>(&Loader::LoadAsset),
              Select<std::string_view, std::string_view>(&Loader::LoadAsset)>("LoadAsset")
      .Method<&AllAssetsOrNil>("LoadAllAssets")
      .Method<&Loader::LoadAssetBunleByResPath>("LoadAssetBunleByResPath")
      .Method<&Loader::LoadAssetBundle>("LoadAssetBundle")
      .Method<&Loader::StartLoadAsset>("StartLoadAsset")
      .Method<&Loader::LoadAsync>("LoadAsync")
      .Method<&Loader::LoadSceneAb>("LoadSceneAb")
      .Method<&Loader::UnLoadAsset>("UnLoadAsset")
      .Method<&Loader::unLoadAsset>("unLoadAsset")
      .Method<&Loader::UnLoadAllUnUsedAsset>("UnLoadAllUnUsedAsset")
      .Method<&Loader::FindShader>("FindShader")
      .Method<&Loader::UnloadUnusedPrefabTextures>("UnloadUnusedPrefabTextures")
      .Method<&Loader::UnloadUnusedSceneTextures>("UnloadUnusedSceneTextures")
      .Method<&Loader::Delay>("Delay")
      .Method<&Loader::dumpCacheMap>("dumpCacheMap")
      .Static<&Loader::Instance>("Instance")
      .Property<&Loader::resAbMap>("resAbMap")
      .Property<&Loader::resInAbCache>("resInAbCache");
}

}  // namespace kv

// The texture rule: which maps terrain and floor materials can do without.
#include "engine/graphics/renderer.h"
#include "engine/scene/scene_object.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv {
namespace {

// Parts of shader names.
constexpr std::string_view kTerrainShader = "Standard Terrain3";
constexpr std::string_view kFloorShader = "Standard Environment_Floor";

}  // namespace

void KvAssetBundleLoader::InitializeShaderPropertyIDs() {
  normalL0 = PropertyId("_BumpMap");
  normalL1 = PropertyId("_BumpMap1");
  normalL2 = PropertyId("_BumpMap2");
  normalL3 = PropertyId("_BumpMap3");
  sepcGlossMap = PropertyId("_SpecGlossMap");
}

void KvAssetBundleLoader::UnloadUnusedSceneTextures() {
  for (const Handle<Object>& material : ObjectTable::FindAll(Material::kType)) {
    unloadUnusedTextures(*material.As<Material>());
  }
}

void KvAssetBundleLoader::UnloadUnusedPrefabTextures(const SceneObject& root) {
  for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(Inactive::Include)) {
    if (Material* material = renderer->SharedMaterial()) unloadUnusedTextures(*material);
  }
}

void KvAssetBundleLoader::unloadUnusedTextures(Material& material) {
  const Shader* shader = material.GetShader();
  if (!shader) return;
  if (shader->Name().find(kTerrainShader) != std::string::npos) {
    for (const int map : {normalL0, normalL1, normalL2, normalL3}) releaseTexture(material, map);
  } else if (shader->Name().find(kFloorShader) != std::string::npos) {
    for (const int map : {normalL0, sepcGlossMap}) releaseTexture(material, map);
  }
}

void KvAssetBundleLoader::releaseTexture(Material& material, int property) {
  const Handle<Texture> texture = material.GetTexture(property);
  if (!texture) return;
  material.SetTexture(property, nullptr);
  texture->DestroyImmediate();
}

}  // namespace kv

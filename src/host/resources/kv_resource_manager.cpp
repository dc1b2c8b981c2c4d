#include "host/resources/kv_resource_manager.h"

#include "engine/assets/material.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv {
namespace {

constexpr std::string_view kMaterialExtension = ".mat";

std::string_view ResourceName(std::string_view path) { return path.substr(0, path.rfind('.')); }

const Type& OrAnyType(const Type* type) { return type ? *type : Object::kType; }

Handle<Object> TryLoadAsset(std::string_view resPath) {
  KvAssetBundleLoader* loader = KvAssetBundleLoader::Instance();
  try {
    return loader ? loader->LoadAsset(resPath) : nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace

const Type KvResourceManager::kType = Describe<KvResourceManager>("KvResourceManager");

Handle<Object> KvResourceManager::LoadFromAssetBundle(std::string assetPath,
                                                      const Type* systemTypeInstance) {
  if (systemTypeInstance == &Material::kType && !assetPath.ends_with(kMaterialExtension)) {
    assetPath += kMaterialExtension;
  }
  Handle<Object> asset = TryLoadAsset(assetPath);
  if (!asset) Log::Warning("no res found:{}", assetPath);
  return asset;
}

Handle<Object> KvResourceManager::LoadFromResources(std::string_view assetPath,
                                                    const Type* systemTypeInstance) {
  return Resources::Load(ResourceName(assetPath), OrAnyType(systemTypeInstance));
}

std::shared_ptr<AssetRequest> KvResourceManager::LoadFromResourcesAsync(
    std::string_view assetPath, const Type* systemTypeInstance) {
  return Resources::LoadAsync(ResourceName(assetPath), OrAnyType(systemTypeInstance));
}

bool KvResourceManager::Copy(std::string_view assetPath, std::string_view dstPath,
                             std::optional<std::string>& err) {
  err.reset();
  try {
    const auto text = LoadFromResources(assetPath, &TextAsset::kType).As<TextAsset>();
    if (!text) throw Error(ErrorKind::NotFound, "there is no text resource \"{}\"", assetPath);
    ReplaceFile(dstPath, text->Text());
  } catch (const std::exception& error) {
    err = FullDescription(error);
  }
  return !err;
}

}  // namespace kv

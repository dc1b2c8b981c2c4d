// Synchronous loads by resource path, and the cache of what they have loaded.
#include <array>
#include <exception>

#include "engine/base/log.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv {
namespace {

constexpr std::string_view kTemplateExtension = ".prefab";
constexpr std::string_view kMaterialExtension = ".mat";
constexpr std::array<std::string_view, 4> kImpliedExtensions = {kTemplateExtension,
                                                                kMaterialExtension, ".fbx", ".png"};

}  // namespace

// Fills in a missing extension by trying the implied ones in order against the bundle list. If
// "ui/shop.mat" and "ui/shop.png" are both listed, "ui/shop" becomes "ui/shop.mat"; if none is, it
// becomes "ui/shop.prefab". A dot anywhere, even in a folder name, leaves the path as it is.
std::string KvAssetBundleLoader::handleResPath(std::string_view resPath) const {
  if (resPath.starts_with("common")) Log::Error("res path error shoud not start with common");
  if (resPath.find('.') != std::string_view::npos) return std::string(resPath);
  for (const std::string_view extension : kImpliedExtensions) {
    std::string path = std::string(resPath).append(extension);
    if (resAbMap.contains(path)) return path;
  }
  return std::string(resPath).append(kTemplateExtension);
}

// A copy, because a log listener or a callback may replace the list while the name is in use.
std::optional<std::string> KvAssetBundleLoader::BundleNameOf(std::string_view resPath) const {
  const std::string* bundle = FindIn(resAbMap, resPath);
  return bundle ? std::optional(*bundle) : std::nullopt;
}

Handle<Object> KvAssetBundleLoader::CachedAsset(std::string_view bundle,
                                                std::string_view resPath) const {
  const auto* assets = FindIn(resInAbCache, bundle);
  const Handle<Object>* asset = assets ? FindIn(*assets, resPath) : nullptr;
  return asset ? *asset : nullptr;
}

Handle<Object> KvAssetBundleLoader::LoadAsset(std::string_view resPath) {
  const std::string path = handleResPath(resPath);
  const auto bundle = BundleNameOf(path);
  if (!bundle) return nullptr;
  // Counted before the cache is asked, so a cached asset costs a reference as well. Two callers of
  // one path thus need two unloads before its bundle goes.
  addABRef(*bundle);
  if (Handle<Object> cached = CachedAsset(*bundle, path)) return cached;
  Handle<Object> asset = LoadAsset(*bundle, path);
  // A failed load is not cached, so the next call tries again.
  if (asset) resInAbCache[*bundle][path] = asset;
  return asset;
}

Handle<Object> KvAssetBundleLoader::LoadAsset(std::string_view assetPath,
                                              const Type* systemTypeInstance) {
  std::string path(assetPath);
  // The extension is added before handleResPath sees the path, which would otherwise prefer a
  // listed prefab of the same name: "m/stone" becomes "m/stone.mat".
  if (systemTypeInstance == &Material::kType && !path.ends_with(kMaterialExtension)) {
    path += kMaterialExtension;
  }
  try {
    // Goes through the current loader, which need not be the one this was called on. An exception
    // on the way ends as null.
    return instance->LoadAsset(path);
  } catch (const std::exception&) {
    return nullptr;
  }
}

Handle<Object> KvAssetBundleLoader::LoadAsset(std::string_view abPath, std::string_view resPath) {
  const Handle<AssetBundle> bundle = LoadAssetBundle(abPath);
  // Asset names inside a bundle carry a prefix that resource paths lack. No extension is filled in
  // here, so the caller passes the full path.
  return bundle ? bundle->LoadAsset(std::string(s_ResPath).append(resPath)) : nullptr;
}

std::vector<Handle<Object>> KvAssetBundleLoader::LoadAllAssets(std::string_view resPath) {
  const Handle<AssetBundle> bundle = LoadAssetBunleByResPath(resPath);
  if (!bundle) return {};
  return bundle->LoadAllAssets();
}

Handle<AssetBundle> KvAssetBundleLoader::LoadAssetBunleByResPath(std::string_view resPath) {
  // The path is looked up exactly as given; one without its extension finds a bundle only if it is
  // listed that way.
  const auto bundle = BundleNameOf(resPath);
  if (!bundle) return nullptr;
  addABRef(*bundle);
  return LoadAssetBundle(*bundle);
}

void KvAssetBundleLoader::unLoadAsset(std::string_view path) {
  // Resolves the path as LoadAsset does, so the same short path gives back the reference it took.
  // An unlisted path does nothing.
  if (const auto bundle = BundleNameOf(handleResPath(path))) UnLoadAssetBundle(*bundle);
}

}  // namespace kv

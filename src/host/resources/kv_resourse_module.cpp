#include "host/resources/kv_resourse_module.h"

#include <utility>

#include "engine/assets/resources.h"

namespace kv::KvResourseModule {
namespace {

using LOAD_RESULT = KvResourceAsyncLoader::LOAD_RESULT;

constexpr std::string_view kResourceFolder = "runtime/";

std::string ResourcePath(std::string_view path) {
  return std::string(kResourceFolder).append(path);
}

Handle<AssetBundle> OpenCached(const std::string& path) {
  KvAssetBundleRuntimeCache& cache = KvAssetBundleRuntimeCache::GetInstance();
  if (auto cached = cache.GetBundle(path)) return cached;
  Handle<AssetBundle> opened = AssetBundle::Open(path);
  if (opened) cache.Save(path, opened);
  return opened;
}

}  // namespace

KvAssetBundleRuntimeCache& KvAssetBundleRuntimeCache::GetInstance() {
  static KvAssetBundleRuntimeCache instance;
  return instance;
}

void KvAssetBundleRuntimeCache::Save(const std::string& bundle_path, Handle<AssetBundle> bundle) {
  bundles_map[bundle_path] = std::move(bundle);
}

Handle<AssetBundle> KvAssetBundleRuntimeCache::GetBundle(const std::string& bundle_path) const {
  const auto entry = bundles_map.find(bundle_path);
  return entry == bundles_map.end() ? nullptr : entry->second;
}

Handle<Object> KvResourceSyncLoader::Load(std::string_view _resource_path,
                                          const std::string& _bundle_path,
                                          std::string_view _asset_name) {
  if (!_bundle_path.empty() && !_asset_name.empty()) {
    if (const auto bundle = OpenCached(_bundle_path)) return bundle->LoadAsset(_asset_name);
  }
  return Resources::Load(ResourcePath(_resource_path));
}

KvResourceAsyncLoader KvResourceAsyncLoader::Create(std::string_view _resource_path,
                                                    std::string _bundle_path,
                                                    std::string _asset_name,
                                                    ScriptFunction _lua_func) {
  KvResourceAsyncLoader loader;
  loader.resource_path = ResourcePath(_resource_path);
  loader.bundle_path = std::move(_bundle_path);
  loader.asset_name = std::move(_asset_name);
  loader.lua_func = std::move(_lua_func);
  return loader;
}

LOAD_RESULT KvResourceAsyncLoader::LoadingAysnc() {
  if (!lua_func) return GiveUp();
  switch (request_type) {
    case LOAD_TYPE::TYPE_INITIAL: return LoadFromCachedBundle();
    case LOAD_TYPE::TYPE_CREAT_BUNDLE: return LoadFromNewBundle();
    case LOAD_TYPE::TYPE_FROM_RESOURCE: return LoadFromResource();
  }
  return LOAD_RESULT::LOGIC_ERROR;
}

LOAD_RESULT KvResourceAsyncLoader::LoadFromCachedBundle() {
  if (bundle_path.empty() || asset_name.empty()) return FallBackOnResource();
  if (bundle_request) return Poll(*bundle_request);

  if (const auto bundle = KvAssetBundleRuntimeCache::GetInstance().GetBundle(bundle_path)) {
    bundle_request = bundle->LoadAssetAsync(asset_name);
  } else {
    request_type = LOAD_TYPE::TYPE_CREAT_BUNDLE;
    bundle_create_request = AssetBundle::OpenAsync(bundle_path);
  }
  return LOAD_RESULT::NORMAL;
}

LOAD_RESULT KvResourceAsyncLoader::LoadFromNewBundle() {
  if (bundle_request) {
    const LOAD_RESULT result = Poll(*bundle_request);
    return result == LOAD_RESULT::FINISHED_WITH_ERROR ? FallBackOnResource() : result;
  }
  if (!bundle_create_request) return GiveUp();
  if (!bundle_create_request->IsDone()) return LOAD_RESULT::NORMAL;

  const Handle<AssetBundle> bundle = bundle_create_request->GetBundle();
  if (!bundle) return LOAD_RESULT::FINISHED_WITH_ERROR;
  KvAssetBundleRuntimeCache::GetInstance().Save(bundle_path, bundle);
  bundle_request = bundle->LoadAssetAsync(asset_name);
  return LOAD_RESULT::NORMAL;
}

LOAD_RESULT KvResourceAsyncLoader::LoadFromResource() {
  if (resource_path == kResourceFolder) return LOAD_RESULT::INVALID_DATA;
  if (resource_request) return Poll(*resource_request);
  resource_request = Resources::LoadAsync(resource_path);
  return LOAD_RESULT::NORMAL;
}

LOAD_RESULT KvResourceAsyncLoader::FallBackOnResource() {
  request_type = LOAD_TYPE::TYPE_FROM_RESOURCE;
  return LOAD_RESULT::NORMAL;
}

LOAD_RESULT KvResourceAsyncLoader::GiveUp() {
  Dispose();
  return LOAD_RESULT::INVALID_DATA;
}

LOAD_RESULT KvResourceAsyncLoader::Poll(const AssetRequest& request) const {
  if (!request.IsDone()) return LOAD_RESULT::NORMAL;
  if (!request.GetAsset()) return LOAD_RESULT::FINISHED_WITH_ERROR;
  lua_func(request.GetAsset());
  return LOAD_RESULT::FINISHED_OK;
}

void KvResourceAsyncLoader::Dispose() {
  lua_func = {};
  bundle_create_request = nullptr;
  bundle_request = nullptr;
}

}  // namespace kv::KvResourseModule

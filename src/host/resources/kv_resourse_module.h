// The older way to load an asset: from a bundle file, with a built-in resource to fall back on. It
// keeps its own table of open bundles, apart from KvAssetBundleLoader's, and never closes them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/assets/asset_bundle.h"
#include "script/script_function.h"

namespace kv::KvResourseModule {

class KvAssetBundleRuntimeCache {
 public:
  static KvAssetBundleRuntimeCache& GetInstance();

  void Save(const std::string& bundle_path, Handle<AssetBundle> bundle);
  Handle<AssetBundle> GetBundle(const std::string& bundle_path) const;

 private:
  std::unordered_map<std::string, Handle<AssetBundle>> bundles_map;
};

class KvResourceSyncLoader {
 public:
  // Falls back on the resource "runtime/" + `_resource_path` only when there is no bundle to ask.
  static Handle<Object> Load(std::string_view _resource_path, const std::string& _bundle_path,
                             std::string_view _asset_name);
};

class KvResourceAsyncLoader {
 public:
  enum class LOAD_TYPE : std::int32_t {
    TYPE_INITIAL = 10,
    TYPE_CREAT_BUNDLE = 9,
    TYPE_FROM_RESOURCE = 7,
  };
  enum class LOAD_RESULT : std::int32_t {
    FINISHED_OK = 0,
    NORMAL = 1,  // still working
    FINISHED_WITH_ERROR = 2,
    LOGIC_ERROR = 3,
    INVALID_DATA = 4,
  };

  static KvResourceAsyncLoader Create(std::string_view _resource_path, std::string _bundle_path,
                                      std::string _asset_name, ScriptFunction _lua_func);

  // To be called once a frame for as long as it gives NORMAL. FINISHED_OK means that the function
  // has just been called with the asset.
  LOAD_RESULT LoadingAysnc();
  // Abandons the load, as destroying the loader does.
  void Dispose();

 private:
  KvResourceAsyncLoader() = default;

  LOAD_RESULT LoadFromCachedBundle();
  LOAD_RESULT LoadFromNewBundle();
  LOAD_RESULT LoadFromResource();
  LOAD_RESULT FallBackOnResource();
  LOAD_RESULT GiveUp();
  LOAD_RESULT Poll(const AssetRequest& request) const;

  LOAD_TYPE request_type = LOAD_TYPE::TYPE_INITIAL;
  std::string resource_path;
  std::string bundle_path;
  std::string asset_name;
  ScriptFunction lua_func;
  std::shared_ptr<BundleRequest> bundle_create_request;
  std::shared_ptr<AssetRequest> bundle_request;
  std::shared_ptr<AssetRequest> resource_request;
};

}  // namespace kv::KvResourseModule

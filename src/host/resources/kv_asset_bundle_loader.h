// Loads assets out of bundles by resource path, and counts references to decide when a bundle goes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_file.h"
#include "engine/assets/material.h"
#include "engine/base/string_map.h"
#include "engine/scene/behaviour.h"
#include "host/resources/bundle_list.h"
#include "script/script_function.h"

namespace kv {

// A loader outlasts scene loads, until a newer one takes its place.
class KvAssetBundleLoader : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  using AssetAction = Callback<void(Handle<Object>)>;

  static KvAssetBundleLoader* Instance() { return instance.Get(); }  // null when there is none

  // Throws when the manifest, the bundle list or the shader bundle is missing.
  void Init();
  // Unloads every bundle with its objects. Requests and delays that still wait are dropped.
  void Reset();

  // Each of these takes one reference to the bundle of a listed path, even when the load then
  // fails. unLoadAsset gives it back.
  Handle<Object> LoadAsset(std::string_view resPath);
  Handle<Object> LoadAsset(std::string_view assetPath, const Type* systemTypeInstance);
  std::vector<Handle<Object>> LoadAllAssets(std::string_view resPath);  // empty for none
  Handle<AssetBundle> LoadAssetBunleByResPath(std::string_view resPath);
  // Calls onStart(n), then onUpdate() for each of the n bundles once it is open or has failed.
  void LoadSceneAb(std::string_view scenePath, int loadNum, const ScriptFunction& onStart,
                   const ScriptFunction& onUpdate);
  // Answers exactly once, with none if need be; inside this call for a cached asset or an unlisted
  // path. A request that joins a load under way takes no reference.
  void StartLoadAsset(std::string_view resPath, AssetAction action);
  void LoadAsync(std::string_view resPath, ScriptFunction func);

  // By bundle name, and without a reference.
  Handle<Object> LoadAsset(std::string_view abPath, std::string_view resPath);
  Handle<AssetBundle> LoadAssetBundle(std::string_view resPath, bool unloadbundle = false);

  void unLoadAsset(std::string_view path);
  void UnLoadAsset(std::string_view path) { unLoadAsset(path); }
  void UnLoadAllUnUsedAsset();

  Handle<Shader> FindShader(std::string_view name) const;
  // Frees the normal and gloss maps of terrain and floor materials.
  void UnloadUnusedSceneTextures();
  // The same for the first material of each renderer on and under the root, active or not.
  void UnloadUnusedPrefabTextures(const SceneObject& root);
  void Delay(float seconds, ScriptFunction func);
  void dumpCacheMap() const {}

  // For tests and diagnosis.
  int ReferenceCountOf(std::string_view bundle) const;
  bool IsOpen(std::string_view bundle) const;

  BundleList resAbMap;
  StringMap<StringMap<Handle<Object>>> resInAbCache;  // by bundle name, then by resource path

 private:
  // With neither a request nor a bundle, it stands for an open that could not even begin, or for
  // a dependency whose synchronous open failed.
  struct AssetBundleCacheInfo {
    std::shared_ptr<BundleRequest> request;  // under way, or failed
    Handle<AssetBundle> assetBundle;
  };

  // What a routine holds of the reference that was taken for it. It expires when the bundle's count
  // comes down to zero, after which nobody would unload what the routine went on to open.
  using Claim = std::weak_ptr<std::monostate>;

  struct WaitingList {
    std::vector<AssetAction> actions;
    RoutineId load;
    Claim claim;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void StepDown();
  void LoadManifest();
  void LoadShaders();
  Routine UnloadFirstPendingPath();
  static Routine CallAfter(float seconds, ScriptFunction func);

  // Counts and opens.
  static std::string GetFullLoadABPath(std::string_view bundle);
  static Handle<AssetBundle> OpenFile(std::string_view bundle);
  void addABRef(const std::string& bundle);
  Claim TakeClaim(const std::string& bundle);
  void UnLoadAssetBundle(const std::string& bundle);
  void Release(const std::string& bundle);
  Handle<AssetBundle> BundleOf(std::string_view name) const;
  bool NeedsOpening(std::string_view name) const;
  bool OpenDependencies(std::string_view name);
  void BeginOpen(const std::string& name);
  bool AdoptOpen(const std::string& name, BundleRequest& request);
  Routine AwaitOpen(std::string name);

  // Assets by path.
  std::string handleResPath(std::string_view resPath) const;
  std::optional<std::string> BundleNameOf(std::string_view resPath) const;
  Handle<Object> CachedAsset(std::string_view bundle, std::string_view resPath) const;

  // Asynchronous loads.
  void BeginLoad(const std::string& givenPath, AssetAction action);
  Routine LoadAndDeliver(std::string givenPath, std::string assetName, std::string bundle,
                         Claim claim);
  Routine OpenAfterDependencies(std::string bundle, Claim claim);
  Routine ReportOpen(std::string name, ScriptFunction onUpdate);
  void Deliver(const std::string& givenPath, const Handle<Object>& asset);
  void FailStoppedLoads();

  // The texture rule.
  static void InitializeShaderPropertyIDs();
  static void unloadUnusedTextures(Material& material);
  static void releaseTexture(Material& material, int property);

  static constexpr std::string_view s_ResPath = kAssetNamePrefix;
  static constexpr WaitSeconds delay{0.1F};
  static inline Handle<KvAssetBundleLoader> instance;
  static inline bool isInit = false;
  static inline int normalL0, normalL1, normalL2, normalL3, sepcGlossMap;

  StringMap<int> refCountMap;
  StringMap<AssetBundleCacheInfo> cacheMap;
  Handle<AssetBundleManifest> abManifest;
  StringMap<WaitingList> asyncLoadingList;  // by the path as it was given
  std::vector<Handle<Shader>> allShaders;
  std::vector<std::string> unLoadList;
  StringMap<std::shared_ptr<std::monostate>> claims_;  // by bundle name
  int resets_ = 0;                                     // tells whether a callback has called Reset
};

}  // namespace kv

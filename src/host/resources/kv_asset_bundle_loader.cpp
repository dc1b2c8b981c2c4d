// The loader's life: creation, Init, Reset and its timed routines.
#include "host/resources/kv_asset_bundle_loader.h"

#include <algorithm>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type KvAssetBundleLoader::kType = Describe<KvAssetBundleLoader>("KvAssetBundleLoader");

void KvAssetBundleLoader::OnCreate() {
  if (instance) instance->StepDown();
  instance = this;
  // At a restart the old scripts still use the loader after the old scene has gone.
  GetSceneObject().SurviveSceneLoads();
  InitializeShaderPropertyIDs();
}

// Not at once, since the newer loader may be created before the old scripts are torn down.
void KvAssetBundleLoader::StepDown() {
  SceneObject& object = GetSceneObject();
  constexpr std::size_t kTransformAndLoader = 2;
  // With nothing else on the object, the whole object goes. Other components or children keep it
  // alive, and just the loader is removed.
  if (object.Components().size() == kTransformAndLoader && GetTransform().ChildCount() == 0) {
    Destroy(object);
  } else {
    Destroy(*this);
  }
}

void KvAssetBundleLoader::OnDestroy() { Reset(); }

void KvAssetBundleLoader::Init() {
  // The flag is shared by all loaders and set before anything can throw, so an Init after a failed
  // one clears the leftovers first.
  if (std::exchange(isInit, true)) Reset();
  // The manifest comes first because opening the shader bundle asks it for dependencies.
  LoadManifest();
  resAbMap = ReadBundleList();
  LoadShaders();
  StartRoutine(UnloadFirstPendingPath());
}

void KvAssetBundleLoader::LoadManifest() {
  // Opened directly, past the cache, since LoadAssetBundle would need the manifest that is being
  // fetched here.
  const Handle<AssetBundle> bundle = OpenFile(kManifestBundleName);
  const std::string file = GetFullLoadABPath(kManifestBundleName);
  if (!bundle) throw Error(ErrorKind::Io, "{}: the manifest bundle cannot be opened", file);
  abManifest = bundle->LoadAsset(kManifestAssetName).As<AssetBundleManifest>();
  // The manifest object must outlive its bundle, so its assets are kept.
  bundle->Unload(/*destroyAssets=*/false);
  if (!abManifest) throw Error(ErrorKind::Format, "{}: it holds no manifest", file);
}

void KvAssetBundleLoader::LoadShaders() {
  // This open takes no reference, and UnLoadAssetBundle skips this bundle by name, so it stays
  // open until Reset.
  const Handle<AssetBundle> bundle = LoadAssetBundle(kShaderBundleName);
  if (!bundle) {
    throw Error(ErrorKind::Io, "{}: the shader bundle cannot be opened",
                GetFullLoadABPath(kShaderBundleName));
  }
  for (const Handle<Object>& shader : bundle->LoadAllAssets(Shader::kType)) {
    allShaders.push_back(shader.As<Shader>());
  }
}

Handle<Shader> KvAssetBundleLoader::FindShader(std::string_view name) const {
  const auto found = std::ranges::find_if(
      allShaders, [&](const Handle<Shader>& shader) { return shader && shader->Name() == name; });
  return found == allShaders.end() ? nullptr : *found;
}

void KvAssetBundleLoader::Reset() {
  // Runs while the list and the counts still exist, because unLoadAsset needs both to find the
  // bundle of a path.
  UnLoadAllUnUsedAsset();
  // The map is emptied before the first unload. An open still under way then finds no entry when
  // it ends, so AdoptOpen refuses it and its bundle is unloaded.
  for (const auto& [name, entry] : std::exchange(cacheMap, {})) {
    if (entry.assetBundle) entry.assetBundle->Unload(/*destroyAssets=*/true);
  }
  resInAbCache.clear();
  refCountMap.clear();
  claims_.clear();
  resAbMap.clear();
  asyncLoadingList.clear();
  StopAllRoutines();
  allShaders.clear();
  // Deliver and LoadSceneAb compare this number around their callbacks, and stop when a callback
  // has led here.
  ++resets_;
}

void KvAssetBundleLoader::UnLoadAllUnUsedAsset() {
  for (const std::string& path : std::exchange(unLoadList, {})) unLoadAsset(path);
}

Routine KvAssetBundleLoader::UnloadFirstPendingPath() {
  co_await delay;
  if (unLoadList.empty()) co_return;
  unLoadAsset(unLoadList.front());
  unLoadList.erase(unLoadList.begin());
}

void KvAssetBundleLoader::Delay(float seconds, ScriptFunction func) {
  StartRoutine(CallAfter(seconds, std::move(func)));
}

Routine KvAssetBundleLoader::CallAfter(float seconds, ScriptFunction func) {
  co_await WaitSeconds{seconds};
  if (func) func();
}

}  // namespace kv

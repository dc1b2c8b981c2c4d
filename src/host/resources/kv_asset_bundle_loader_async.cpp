// Asynchronous loads of assets and of scene bundles. Any callback may load, unload or reset, so
// nothing that points into the loader's maps is kept across one, or across a wait.
#include <algorithm>
#include <set>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv {
namespace {

// Appends the bundle after its dependencies, each of them after its own. `seen` breaks cycles.
void AppendInOpeningOrder(const AssetBundleManifest& manifest, const std::string& bundle,
                          std::set<std::string>& seen, std::vector<std::string>& order) {
  if (!seen.insert(bundle).second) return;
  for (const std::string& dependency : manifest.GetAllDependencies(bundle)) {
    AppendInOpeningOrder(manifest, dependency, seen, order);
  }
  order.push_back(bundle);
}

std::vector<std::string> OpeningOrder(const AssetBundleManifest& manifest,
                                      const std::string& bundle) {
  std::set<std::string> seen;
  std::vector<std::string> order;
  AppendInOpeningOrder(manifest, bundle, seen, order);
  return order;
}

}  // namespace

void KvAssetBundleLoader::LoadAsync(std::string_view resPath, ScriptFunction func) {
  StartLoadAsset(resPath, [func = std::move(func)](const Handle<Object>& asset) {
    if (func) func(asset);
  });
}

void KvAssetBundleLoader::StartLoadAsset(std::string_view resPath, AssetAction action) {
  if (const auto bundle = BundleNameOf(resPath)) {
    if (const Handle<Object> cached = CachedAsset(*bundle, resPath)) {
      addABRef(*bundle);  // first, so that the action can give it back
      return action.Notify(cached);
    }
  }
  WaitingList* waiting = FindIn(asyncLoadingList, resPath);
  if (waiting && waiting->load && !waiting->claim.expired()) {
    waiting->actions.push_back(std::move(action));
  } else {
    BeginLoad(std::string(resPath), std::move(action));
  }
}

// Takes over those who still wait for a load of the path that was unloaded in mid-flight.
void KvAssetBundleLoader::BeginLoad(const std::string& givenPath, AssetAction action) {
  const std::string path = handleResPath(givenPath);
  const auto bundle = BundleNameOf(path);
  if (!bundle) return action.Notify(nullptr);

  const Claim claim = TakeClaim(*bundle);
  const RoutineId load =
      StartRoutine(LoadAndDeliver(givenPath, std::string(s_ResPath) + path, *bundle, claim));
  if (!load) return action.Notify(nullptr);  // the loader's object is inactive

  WaitingList& waiting = asyncLoadingList[givenPath];
  waiting.actions.push_back(std::move(action));
  waiting.claim = claim;
  StopRoutine(std::exchange(waiting.load, load));
}

// Never delivers in its first step, so a callback that retries a failed load cannot recurse.
Routine KvAssetBundleLoader::LoadAndDeliver(std::string givenPath, std::string assetName,
                                            std::string bundle, Claim claim) {
  co_await OpenAfterDependencies(bundle, claim);
  if (claim.expired() || !IsOpen(bundle)) {
    co_await NextFrame{};
    Deliver(givenPath, nullptr);
    co_return;
  }
  const auto request = BundleOf(bundle)->LoadAssetAsync(assetName);
  co_await request;
  Deliver(givenPath, request->GetAsset());
}

Routine KvAssetBundleLoader::OpenAfterDependencies(std::string bundle, Claim claim) {
  // A bundle that someone else has opened is used as it is, once the opens under way have ended.
  const bool isOursToOpen = !cacheMap.contains(bundle);
  const std::vector<std::string> order = OpeningOrder(*abManifest, bundle);
  for (const std::string& name : order) {
    if (isOursToOpen) BeginOpen(name);
    co_await AwaitOpen(name);
    if (claim.expired() || (isOursToOpen && !IsOpen(name))) co_return;
  }
}

void KvAssetBundleLoader::Deliver(const std::string& givenPath, const Handle<Object>& asset) {
  // Taken out first: a callback that asks for the path again starts a new list.
  const auto waiting = asyncLoadingList.extract(givenPath);
  if (!waiting) return;
  const int resets = resets_;
  for (const AssetAction& action : waiting.mapped().actions) {
    action.Notify(asset);
    if (resets_ != resets) return;
  }
  if (const auto bundle = BundleNameOf(givenPath)) {
    auto& assets = resInAbCache[*bundle];
    if (asset) assets[givenPath] = asset;
  }
}

// Deactivating the object has stopped the routines. A loader that is being destroyed makes no call.
void KvAssetBundleLoader::OnDisable() {
  CallLater("FailStoppedLoads", 0, [this] { FailStoppedLoads(); });
}

void KvAssetBundleLoader::FailStoppedLoads() {
  for (;;) {
    const auto stopped = std::ranges::find_if(asyncLoadingList,
                                              [](const auto& entry) { return !entry.second.load; });
    if (stopped == asyncLoadingList.end()) return;
    Deliver(std::string(stopped->first), nullptr);
  }
}

void KvAssetBundleLoader::LoadSceneAb(std::string_view scenePath, int /*loadNum*/,
                                      const ScriptFunction& onStart,
                                      const ScriptFunction& onUpdate) {
  const auto bundle = BundleNameOf(scenePath);
  if (!bundle) {
    Log::Warning("{}", scenePath);
    throw Error(ErrorKind::NotFound, "the bundle list has no key \"{}\"", scenePath);
  }
  if (!onStart || !onUpdate) {
    throw Error(ErrorKind::NullReference, "LoadSceneAb needs both onStart and onUpdate");
  }
  const Claim claim = TakeClaim(*bundle);
  std::vector<std::string> names = abManifest->GetAllDependencies(*bundle);
  names.push_back(*bundle);

  const int resets = resets_;
  onStart(static_cast<int>(names.size()));
  for (const std::string& name : names) {
    if (resets_ != resets) return;
    if (!claim.expired()) BeginOpen(name);
    StartRoutine(ReportOpen(name, onUpdate));
  }
}

Routine KvAssetBundleLoader::ReportOpen(std::string name, ScriptFunction onUpdate) {
  co_await AwaitOpen(name);
  onUpdate();
}

}  // namespace kv

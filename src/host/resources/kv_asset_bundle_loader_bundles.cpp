// The loader's bundles: counting references to them, opening them and unloading them.
#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "host/resources/kv_asset_bundle_loader.h"

namespace kv {
namespace {

// Names come from lists that a patch or a script may have written.
bool StaysInBundleFolder(std::string_view name) {
  // Accepts "ui/common" and "a..b", but refuses an absolute path and "ui/../../x", since ".." is
  // compared with whole path elements. A zero character is refused because system calls would end
  // the path there.
  const std::filesystem::path path(name);
  return name.find('\0') == std::string_view::npos && path.is_relative() &&
         std::find(path.begin(), path.end(), "..") == path.end();
}

void WarnOfFailedOpen(std::string_view bundle) { Log::Warning("load ab fail:{}", bundle); }

}  // namespace

std::string KvAssetBundleLoader::GetFullLoadABPath(std::string_view bundle) {
  return fmt::format("{}/{}/{}", Application::dataPath, kBundleFolderName, bundle);
}

int KvAssetBundleLoader::ReferenceCountOf(std::string_view bundle) const {
  const int* count = FindIn(refCountMap, bundle);
  return count ? *count : 0;
}

bool KvAssetBundleLoader::IsOpen(std::string_view bundle) const {
  return static_cast<bool>(BundleOf(bundle));
}

Handle<AssetBundle> KvAssetBundleLoader::BundleOf(std::string_view name) const {
  const AssetBundleCacheInfo* entry = FindIn(cacheMap, name);
  return entry ? entry->assetBundle : nullptr;
}

void KvAssetBundleLoader::addABRef(const std::string& bundle) {
  const std::vector<std::string>& dependencies = abManifest->GetAllDependencies(bundle);
  // A bundle and its dependencies are counted together. If A depends on B, loading A twice gives
  // both a count of 2, and unloading A once brings both down to 1.
  ++refCountMap[bundle];
  for (const std::string& dependency : dependencies) ++refCountMap[dependency];
}

KvAssetBundleLoader::Claim KvAssetBundleLoader::TakeClaim(const std::string& bundle) {
  addABRef(bundle);
  // The map holds the one owning pointer, and everyone who claims the bundle shares it. Once it is
  // erased, their claims all expire together, and a later claim gets a new token, so old routines
  // stay expired even if the bundle is loaded again.
  auto& claim = claims_[bundle];
  if (!claim) claim = std::make_shared<std::monostate>();
  return claim;
}

void KvAssetBundleLoader::UnLoadAssetBundle(const std::string& bundle) {
  // A bundle opened by name alone may have no count, and is then left open.
  if (bundle == kShaderBundleName || !refCountMap.contains(bundle)) return;
  Release(bundle);
  for (const std::string& dependency : abManifest->GetAllDependencies(bundle)) {
    if (dependency != kShaderBundleName && refCountMap.contains(dependency)) Release(dependency);
  }
}

void KvAssetBundleLoader::Release(const std::string& bundle) {
  if (--refCountMap[bundle] != 0) return;
  // Comes before the check for an entry, because a routine may hold a claim before its open has
  // made one.
  claims_.erase(bundle);
  // The entry leaves the map before the bundle is unloaded. If the open is still under way,
  // AdoptOpen will find no entry for it and the late bundle is unloaded.
  const auto entry = cacheMap.extract(bundle);
  if (!entry) return;
  refCountMap.erase(bundle);
  // The unload below destroys these assets, so the cache must not hand them out again.
  if (auto* assets = FindIn(resInAbCache, bundle)) assets->clear();
  if (const auto& open = entry.mapped().assetBundle) open->Unload(/*destroyAssets=*/true);
}

Handle<AssetBundle> KvAssetBundleLoader::LoadAssetBundle(std::string_view resPath,
                                                         bool /*unloadbundle*/) {
  const std::string name = FoldBundleName(resPath);
  if (NeedsOpening(name) && OpenDependencies(name)) {
    if (const Handle<AssetBundle> bundle = OpenFile(name)) {
      // This also drops the request of an asynchronous open that was overtaken, which makes
      // AdoptOpen refuse its result.
      cacheMap[name] = {nullptr, bundle};
    } else {
      WarnOfFailedOpen(GetFullLoadABPath(name));
    }
  }
  return BundleOf(name);
}

// A synchronous open does not wait for an asynchronous one: it overtakes it.
bool KvAssetBundleLoader::NeedsOpening(std::string_view name) const {
  const AssetBundleCacheInfo* entry = FindIn(cacheMap, name);
  // An entry whose request is under way or failed still needs opening. One with neither request
  // nor bundle does not, so a dependency marked that way is passed over until its entry is
  // removed.
  return !entry || entry->request;
}

bool KvAssetBundleLoader::OpenDependencies(std::string_view name) {
  for (const std::string& dependency : abManifest->GetAllDependencies(name)) {
    if (!NeedsOpening(dependency)) continue;
    const Handle<AssetBundle> bundle = OpenFile(dependency);
    if (!bundle) {
      // Leaves an empty entry as a mark, but keeps one that is already there with its request.
      cacheMap.try_emplace(dependency);
      WarnOfFailedOpen(dependency);
      return false;
    }
    cacheMap[dependency] = {nullptr, bundle};
  }
  return true;
}

Handle<AssetBundle> KvAssetBundleLoader::OpenFile(std::string_view bundle) {
  return StaysInBundleFolder(bundle) ? AssetBundle::Open(GetFullLoadABPath(bundle)) : nullptr;
}

void KvAssetBundleLoader::BeginOpen(const std::string& name) {
  const auto [entry, isNew] = cacheMap.try_emplace(name);
  // An entry that is open, under way or failed is left alone, so a name never gets a second
  // request while it has an entry.
  if (!isNew) return;
  // The empty entry stays, so AwaitOpen returns at once and IsOpen says no.
  if (!StaysInBundleFolder(name)) return WarnOfFailedOpen(name);

  const auto request = AssetBundle::OpenAsync(GetFullLoadABPath(name));
  // AdoptOpen compares the finished request with this one, so it must be stored before the
  // callback can run.
  entry->second.request = request;
  // Not left to a routine, which may have been stopped by then.
  request->WhenDone([loader = Handle(this), name, &done = *request] {
    if (loader && loader->AdoptOpen(name, done)) return;
    if (const Handle<AssetBundle> unwanted = done.GetBundle()) {
      unwanted->Unload(/*destroyAssets=*/true);
    }
  });
}

// False when the entry has been unloaded, reset or overtaken since the open began.
bool KvAssetBundleLoader::AdoptOpen(const std::string& name, BundleRequest& request) {
  AssetBundleCacheInfo* entry = FindIn(cacheMap, name);
  // The name alone is not enough: if the bundle was unloaded and requested again meanwhile, the
  // entry holds the second request, and the first must not fill it.
  if (!entry || entry->request.get() != &request) return false;
  if (const Handle<AssetBundle> bundle = request.GetBundle()) {
    *entry = {nullptr, bundle};
  } else {
    // The failed request stays in the entry, which lets a later synchronous open try again.
    WarnOfFailedOpen(name);
  }
  return true;
}

Routine KvAssetBundleLoader::AwaitOpen(std::string name) {
  for (;;) {
    // Looked up afresh after each wait, since the entry may have gone or hold a newer request,
    // which is then awaited too. Returning says just that no open is under way; callers that need
    // the bundle ask IsOpen.
    const AssetBundleCacheInfo* entry = FindIn(cacheMap, name);
    if (!entry || !entry->request || entry->request->IsDone()) co_return;
    co_await entry->request;
  }
}

}  // namespace kv

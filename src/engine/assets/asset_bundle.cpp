#include "engine/assets/asset_bundle.h"

#include <utility>

#include "engine/assets/bundles/async_load.h"
#include "engine/assets/bundles/open_assets.h"
#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/text.h"
#include "engine/base/workers.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Longer than any real chain of assets that hold one another.
constexpr int kMaxUnloadRounds = 16;
// A template that refers to itself dies only later in the frame, and the first round may come
// before a frame has begun: so the next link can show after two rounds that seem to find nothing.
constexpr int kMaxIdleRounds = 2;

bool CanGive(const BundledAsset& asset, const Type& type) {
  return asset.Path() == kManifestAssetName ? AssetBundleManifest::kType.IsA(type)
                                            : kv::CanGive(asset.Path(), type);
}

// None when it cannot be loaded, or when its bundle was unloaded on the way.
std::vector<Handle<Object>> Load(BundledAsset::Ptr asset) {
  OpenAssets::Load(asset);
  return asset->NeedsLoading() ? std::vector<Handle<Object>>() : asset->Assets();
}

std::vector<Handle<AssetBundle>> OpenBundles() {
  std::vector<Handle<AssetBundle>> bundles;
  for (const Handle<Object>& object : ObjectTable::FindAll(AssetBundle::kType)) {
    bundles.push_back(object.As<AssetBundle>());
  }
  return bundles;
}

// A destroyed asset holds on to others until its frame ends, so each link of a chain takes a frame.
void UnloadUnusedInRounds(int round, int idleRounds) {
  const std::size_t before = ObjectTable::LiveCount();
  for (const Handle<AssetBundle>& bundle : OpenBundles()) bundle->DropUnusedAssets();
  Resources::UnloadUnused();
  idleRounds = ObjectTable::LiveCount() < before ? 0 : idleRounds + 1;
  if (round < kMaxUnloadRounds && idleRounds <= kMaxIdleRounds) {
    MainThread::Post([=] { UnloadUnusedInRounds(round + 1, idleRounds); });
  }
}

[[maybe_unused]] const bool kJoinedFrameLoop = [] {
  FrameLoop::At(Stage::Shutdown) += [] {
    for (const Handle<AssetBundle>& bundle : OpenBundles()) bundle->Unload(true);
  };
  return true;
}();

}  // namespace

const Type AssetBundle::kType = Describe<AssetBundle>("Engine.AssetBundle");
const Type BundleRequest::kType = Describe<BundleRequest>("Engine.BundleRequest");

Handle<AssetBundle> AssetBundle::Open(const fs::path& file) {
  BundleRequest request(file);
  request.Read();
  request.Finish();
  return request.GetBundle();
}

std::shared_ptr<BundleRequest> AssetBundle::OpenAsync(const fs::path& file) {
  auto request = std::make_shared<BundleRequest>(file);
  Workers::Run([request] { request->Read(); }, [request] { request->Finish(); });
  return request;
}

AssetBundle::AssetBundle(const std::shared_ptr<const BundleFile>& file) {
  for (const std::string& entry : file->EntryNames()) {
    if (entry.ends_with(kSidecarExtension)) continue;
    const auto& asset = assets_.emplace_back(std::make_shared<BundledAsset>(file, entry));
    OpenAssets::Add(asset);
    const fs::path name = ToLower(entry);
    for (const fs::path& key : {name, name.filename(), name.stem()}) {
      byName_[key].push_back(asset);
    }
  }
}

BundledAsset::Ptr AssetBundle::Find(std::string_view name, const Type& type) const {
  const auto named = byName_.find(ToLower(name));
  if (named == byName_.end()) return nullptr;
  BundledAsset::Ptr found;
  for (const BundledAsset::Ptr& asset : named->second) {
    // Between files that differ only in case, the spelling decides.
    if (CanGive(*asset, type) && (!found || name == asset->EntryName())) found = asset;
  }
  return found;
}

Handle<Object> AssetBundle::LoadAsset(std::string_view name, const Type& type) {
  const BundledAsset::Ptr asset = Find(name, type);
  return asset ? PickAsset(Load(asset), type) : nullptr;
}

std::shared_ptr<AssetRequest> AssetBundle::LoadAssetAsync(std::string_view name, const Type& type) {
  return StartAsyncLoad(Find(name, type), type);
}

std::vector<Handle<Object>> AssetBundle::LoadAllAssets(const Type& type) {
  std::vector<Handle<Object>> all;
  // By index, since whoever hears of a damaged asset may unload the bundle.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t i = 0; i < assets_.size(); ++i) {
    if (!CanGive(*assets_[i], type)) continue;
    for (const Handle<Object>& part : Load(assets_[i])) {
      if (Handle<Object> picked = PickAsset({part}, type)) all.push_back(std::move(picked));
    }
  }
  return all;
}

void AssetBundle::DropUnusedAssets() {
  for (const BundledAsset::Ptr& asset : assets_) asset->DropUnused();
}

void AssetBundle::Unload(bool destroyAssets) {
  Retire();
  byName_.clear();
  for (const BundledAsset::Ptr& asset : std::exchange(assets_, {})) {
    OpenAssets::Remove(asset);
    asset->Close(destroyAssets);
  }
}

void BundleRequest::Read() {
  try {
    file_ = std::make_shared<BundleFile>(path_);
  } catch (const Error& error) {
    failure_ = error.what();
  }
}

void BundleRequest::Finish() {
  if (!failure_.empty()) Log::Warning("{}", failure_);
  Complete();
}

Handle<AssetBundle> BundleRequest::GetBundle() {
  if (IsDone() && file_) {
    auto bundle = std::make_unique<AssetBundle>(std::exchange(file_, nullptr));
    bundle->SetName(path_.filename());
    bundle_ = As<AssetBundle>(&ObjectTable::Adopt(std::move(bundle), Lifetime::UntilDestroyed));
  }
  return bundle_;
}

void UnloadUnusedAssets() { UnloadUnusedInRounds(1, 0); }

}  // namespace kv

#include "engine/assets/bundles/async_load.h"

#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/bundles/open_assets.h"
#include "engine/base/workers.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

class AsyncLoad {
 public:
  AsyncLoad(BundledAsset::Ptr asset, const Type& type) : root_(std::move(asset)), type_(type) {
    Fetch(root_);
  }

  const std::shared_ptr<AssetRequest>& Request() const { return request_; }

  // Answers whether the load has ended.
  bool Advance() {
    if (Time::FrameCount() == firstFrame_) return false;
    if (!root_ || root_->IsClosed()) {
      request_->Finish(nullptr);
      return true;
    }
    FollowReferences();
    if (!awaited_.empty()) return false;
    OpenAssets::Load(root_);
    request_->Finish(root_->NeedsLoading() ? nullptr : PickAsset(root_->Assets(), type_));
    return true;
  }

 private:
  void Fetch(const BundledAsset::Ptr& asset) {
    if (!asset || !asset->NeedsLoading() || decodings_.contains(asset)) return;
    decodings_.emplace(asset, asset->DecodeOnWorker());
    awaited_.push_back(asset);
  }

  void FollowReferences() {
    for (BundledAsset::Ptr& asset : std::exchange(awaited_, {})) {
      const Decoding& decoding = *decodings_.at(asset);
      if (decoding.done) {
        for (const std::string& path : decoding.references) Fetch(OpenAssets::Find(path, *asset));
      } else {
        awaited_.push_back(std::move(asset));
      }
    }
  }

  BundledAsset::Ptr root_;
  const Type& type_;
  std::int64_t firstFrame_ = Time::FrameCount();
  std::shared_ptr<AssetRequest> request_ = std::make_shared<AssetRequest>();
  std::unordered_map<BundledAsset::Ptr, std::shared_ptr<Decoding>> decodings_;
  std::vector<BundledAsset::Ptr> awaited_;
};

// A list, because finishing one load may start others. Never destroyed, like the assets in it.
std::list<AsyncLoad>& TheLoads() {
  static auto& loads = *new std::list<AsyncLoad>;
  return loads;
}

void AdvanceLoads() {
  auto& loads = TheLoads();
  for (auto load = loads.begin(); load != loads.end();) {
    load = load->Advance() ? loads.erase(load) : std::next(load);
  }
}

// The workers lie below the frame loop, so this layer stops them, for all their users.
[[maybe_unused]] const bool kJoinedFrameLoop = [] {
  FrameLoop::At(Stage::Input) += AdvanceLoads;
  FrameLoop::At(Stage::Shutdown) += [] {
    Workers::Stop();
    TheLoads().clear();
  };
  return true;
}();

}  // namespace

std::shared_ptr<AssetRequest> StartAsyncLoad(BundledAsset::Ptr asset, const Type& type) {
  return TheLoads().emplace_back(std::move(asset), type).Request();
}

}  // namespace kv

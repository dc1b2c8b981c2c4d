// An asset that is being loaded.
#pragma once

#include "engine/base/object.h"
#include "engine/scene/async_operation.h"

namespace kv {

class AssetRequest : public AsyncOperation {
  KV_TYPE(AsyncOperation)

 public:
  // None until the request is done, and when the load gave nothing.
  const Handle<Object>& GetAsset() const { return asset_; }

  // For whoever does the loading.
  void Finish(Handle<Object> asset) {
    asset_ = std::move(asset);
    Complete();
  }

 private:
  Handle<Object> asset_;
};

}  // namespace kv

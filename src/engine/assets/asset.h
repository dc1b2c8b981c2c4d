// The base of assets that hold data which a device may keep its own copy of.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/object.h"

namespace kv {

// Made with MakeCounted.
class Asset : public Object {
  KV_TYPE(Object)

 public:
  // What a higher layer has made from the asset, such as a texture on the graphics card. It goes
  // with the asset.
  struct DeviceCopy {
    virtual ~DeviceCopy() = default;
    std::uint64_t revision = 0;  // of the asset, when the copy was made
  };

  // Rises with every change of the data; never 0.
  std::uint64_t Revision() const { return revision_; }
  // Made from the arguments at the first call. Each class of asset has one class of copy.
  template <class Copy, class... Args>
  Copy& DeviceCopyAs(const Args&... args) const {
    if (!deviceCopy_) deviceCopy_ = std::make_unique<Copy>(args...);
    return static_cast<Copy&>(*deviceCopy_);
  }

 protected:
  void MarkChanged() { ++revision_; }

 private:
  std::uint64_t revision_ = 1;
  mutable std::unique_ptr<DeviceCopy> deviceCopy_;
};

}  // namespace kv

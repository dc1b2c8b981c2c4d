// The assets built from one file, kept by whoever loaded it for as long as others use them.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/object.h"

namespace kv {

class BuiltAssets {
 public:
  BuiltAssets() = default;
  // What DecodedAsset::Build has just given, before anyone else has seen it.
  explicit BuiltAssets(std::vector<Handle<Object>> assets);

  const std::vector<Handle<Object>>& All() const { return assets_; }
  // There are some, and none of them has been destroyed.
  bool AreWhole() const;
  // Nothing else refers to any of them, nor to an object or a component inside a template.
  bool AreUnused() const;

 private:
  std::vector<Handle<Object>> assets_;
  std::size_t idleHandles_ = 0;  // into a template, from this list and from itself
};

}  // namespace kv

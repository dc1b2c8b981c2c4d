/*
 * Judges whether the assets of one file are still wanted by comparing their handle counts with the
 * handles that the assets and this list account for themselves.
 */
#include "engine/assets/built_assets.h"

#include <algorithm>
#include <utility>

#include "engine/assets/sprite.h"
#include "engine/scene/hierarchy.h"

namespace kv {
namespace {

// Components are counted as well, since a handle may lead to one without touching its object.
std::size_t CountHandlesInto(SceneObject& root) {
  std::size_t count = 0;
  Hierarchy::Walk(root, [&](const SceneObject& object) {
    count += ObjectTable::HandleCount(object);
    for (const Component* component : object.Components()) {
      count += ObjectTable::HandleCount(*component);
    }
  });
  return count;
}

SceneObject* TemplateAmong(const std::vector<Handle<Object>>& assets) {
  return assets.empty() ? nullptr : As<SceneObject>(assets.front().Get());
}

}  // namespace

BuiltAssets::BuiltAssets(std::vector<Handle<Object>> assets) : assets_(std::move(assets)) {
  if (SceneObject* root = TemplateAmong(assets_)) idleHandles_ = CountHandlesInto(*root);
}

bool BuiltAssets::AreWhole() const {
  return !assets_.empty() && std::ranges::all_of(assets_, &Handle<Object>::Get);
}

bool BuiltAssets::AreUnused() const {
  // Fewer than at the start also counts as unused, since handles inside the template can go away.
  if (SceneObject* root = TemplateAmong(assets_)) return CountHandlesInto(*root) <= idleHandles_;

  std::size_t handles = 0;
  std::size_t own = 0;
  for (const Handle<Object>& asset : assets_) {
    if (!asset) continue;
    handles += ObjectTable::HandleCount(*asset);
    const auto* sprite = As<Sprite>(asset.Get());
    // A sprite accounts for the list's handle on it and its own on its texture: a texture and one
    // sprite make 1 + 2 = 3.
    own += sprite && sprite->GetTexture() ? 2 : 1;
  }
  return handles == own;
}

}  // namespace kv

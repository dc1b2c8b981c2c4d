// What one camera is about to draw, and in which order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/graphics/gpu.h"

namespace kv {

// Draws go by rising queue. Within one, opaque draws are grouped by material and transparent ones
// run from far to near; draws that tie stay in the order of adding. The list keeps its memory from
// one use to the next.
class DrawList {
 public:
  // Empties the list. For an orthographic view, only the distance along its axis counts.
  void Begin(const View& view, bool orthographic);
  // The call's assets and properties must last until Submit. `center` is in world space.
  void Add(const DrawCall& call, Vector3 center);
  // Draws into the present target. `afterOpaque` runs between the last draw below kTransparent and
  // the first from there on.
  void Submit(const std::function<void()>& afterOpaque = {});

 private:
  struct SortKey {
    int queue = 0;
    float nearness = 0;          // of transparent draws
    std::uint64_t material = 0;  // of opaque draws
    std::size_t call = 0;

    auto operator<=>(const SortKey&) const = default;  // NOLINT(modernize-use-nullptr)
  };

  float DistanceTo(Vector3 point) const;

  View view_;
  bool orthographic_ = false;
  std::vector<DrawCall> calls_;
  std::vector<SortKey> order_;
};

}  // namespace kv

/*
 * Gathers the draws of one camera and orders them by sorting small keys, each holding the index of
 * its call, rather than the calls. Begin comes first, then Add for each draw, then Submit, which
 * sorts, sets the view and draws.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <cmath>

namespace kv {

void DrawList::Begin(const View& view, bool orthographic) {
  view_ = view;
  orthographic_ = orthographic;
  calls_.clear();
  order_.clear();
}

void DrawList::Add(const DrawCall& call, Vector3 center) {
  SortKey key{.queue = RenderQueueOf(call.material), .call = calls_.size()};
  if (key.queue < RenderQueue::kTransparent) {
    key.material = call.material.InstanceId();
  } else {
    // Negated, so that the rising sort puts the farthest first: distances 10 and 2 become -10 and
    // -2.
    key.nearness = -DistanceTo(center);
    if (std::isnan(key.nearness)) return;  // it is nowhere, and would upset the sort
  }
  calls_.push_back(call);
  order_.push_back(key);
}

void DrawList::Submit(const std::function<void()>& afterOpaque) {
  std::sort(order_.begin(), order_.end());
  Gpu::SetView(view_);
  bool opaqueDone = !afterOpaque;
  for (const SortKey& key : order_) {
    if (!opaqueDone && key.queue >= RenderQueue::kTransparent) {
      opaqueDone = true;
      afterOpaque();
    }
    Gpu::Draw(calls_[key.call]);
  }
  // Still owed when no draw reached the transparent queues.
  if (!opaqueDone) afterOpaque();
}

float DrawList::DistanceTo(Vector3 point) const {
  if (orthographic_) return -(view_.worldToCamera * Vector4(point, 1)).z;
  return glm::distance(view_.position, point);
}

}  // namespace kv

#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/base/describe.h"

namespace kv {

const Type AnimationClip::kType = Describe<AnimationClip>("Engine.AnimationClip")
                                      .Field<&AnimationClip::length_>("length")
                                      .Field<&AnimationClip::loop_>("loop")
                                      .Field<&AnimationClip::events_>("events");

void AnimationClip::SetLength(float seconds) { length_ = std::max(seconds, 0.0F); }

const std::vector<std::shared_ptr<AnimationEvent>>& AnimationClip::Events() const {
  // A file may list them in any order.
  if (!std::exchange(sorted_, true)) {
    std::ranges::stable_sort(events_, {}, [](const auto& event) { return event->time; });
  }
  return events_;
}

void AnimationClip::AddEvent(const AnimationEvent& event) {
  events_.push_back(event.Clone());
  sorted_ = false;
}

}  // namespace kv

// A stretch of animation with the events that it raises at its times. It is a data asset:
// {"type": "Engine.AnimationClip", "length": 0.8, "loop": true, "events": [...]}.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/assets/data_asset.h"

namespace kv {

class AnimationClip : public DataAsset {
  KV_TYPE(DataAsset)

 public:
  float Length() const { return length_; }
  void SetLength(float seconds);
  bool IsLooping() const { return loop_; }
  void SetLooping(bool loop) { loop_ = loop; }

  // By time, and in the order given among equal times.
  const std::vector<std::shared_ptr<AnimationEvent>>& Events() const;
  void AddEvent(const AnimationEvent& event);

 private:
  float length_ = 1;  // seconds
  bool loop_ = false;
  mutable std::vector<std::shared_ptr<AnimationEvent>> events_;
  mutable bool sorted_ = false;
};

}  // namespace kv

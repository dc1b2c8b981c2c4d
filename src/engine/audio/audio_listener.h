// The ears of the scene for audio sources: an audio source is heard only while some audio listener
// is enabled. Sound events have listeners of their own.
#pragma once

#include "engine/scene/behaviour.h"

namespace kv {

class AudioListener : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static bool AnyEnabled() { return enabled_ > 0; }

 private:
  void OnEnable() override { ++enabled_; }
  void OnDisable() override { --enabled_; }

  static inline int enabled_ = 0;
};

}  // namespace kv

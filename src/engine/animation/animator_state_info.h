// What an animator tells of a layer's current state and clip.
#pragma once

#include <string_view>

#include "engine/base/object.h"

namespace kv {

class AnimationClip;

// Names are known by their hashes (Animator::StringToHash). A state's path is its layer's name, a
// dot and its own name.
struct AnimatorStateInfo {
  static const Type kType;

  bool IsName(std::string_view name) const;  // its own name, or its path
  bool IsTag(std::string_view tag) const;

  int nameHash = 0;
  int pathHash = 0;
  int fullPathHash = 0;
  // Seconds in the state over the clip's length; the whole part counts the loops done.
  float normalizedTime = 0;
  float length = 0;           // of the clip, in seconds
  float speed = 1;            // the state's own
  float speedMultiplier = 1;  // the animator's
  int tagHash = 0;
  bool loop = false;
};

struct AnimatorClipInfo {
  static const Type kType;

  Handle<AnimationClip> clip;
  float weight = 1;
};

}  // namespace kv

// What an animation clip hands to the method that one of its events names.
#pragma once

#include <memory>
#include <string>

#include "engine/animation/animator_state_info.h"
#include "engine/base/object.h"

namespace kv {

// A clip's events are stored with it. The animator hands a copy of one to the components of its
// object, with the clip and the state that fired it.
class AnimationEvent : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  std::shared_ptr<AnimationEvent> Clone() const;

  std::string functionName;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
  Handle<Object> objectReferenceParameter;
  float time = 0;  // seconds into the clip

  // Set when an animator fires it.
  bool isFiredByAnimator = false;
  AnimatorClipInfo animatorClipInfo;
  AnimatorStateInfo animatorStateInfo;
};

}  // namespace kv

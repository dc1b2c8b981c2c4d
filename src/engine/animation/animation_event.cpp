#include "engine/animation/animation_event.h"

#include "engine/base/describe.h"

namespace kv {

const Type AnimationEvent::kType =
    Describe<AnimationEvent>("Engine.AnimationEvent")
        .Field<&AnimationEvent::functionName>("functionName")
        .Field<&AnimationEvent::stringParameter>("stringParameter")
        .Field<&AnimationEvent::floatParameter>("floatParameter")
        .Field<&AnimationEvent::intParameter>("intParameter")
        .Field<&AnimationEvent::objectReferenceParameter>("objectReferenceParameter")
        .Field<&AnimationEvent::time>("time");

std::shared_ptr<AnimationEvent> AnimationEvent::Clone() const {
  auto copy = std::make_shared<AnimationEvent>();
  copy->functionName = functionName;
  copy->stringParameter = stringParameter;
  copy->floatParameter = floatParameter;
  copy->intParameter = intParameter;
  copy->objectReferenceParameter = objectReferenceParameter;
  copy->time = time;
  copy->isFiredByAnimator = isFiredByAnimator;
  copy->animatorClipInfo = animatorClipInfo;
  copy->animatorStateInfo = animatorStateInfo;
  return copy;
}

}  // namespace kv

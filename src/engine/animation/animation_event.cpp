#include "engine/animation/animation_event.h"

#include "engine/base/describe.h"

namespace kv {

const Type AnimationEvent::kType = Describe<AnimationEvent>("Engine.AnimationEvent")
                                       .Field<&AnimationEvent::functionName>("functionName")
                                       .Field<&AnimationEvent::stringParameter>("stringParameter")
                                       .Field<&AnimationEvent::floatParameter>("floatParameter")
                                       .Field<&AnimationEvent::intParameter>("intParameter")
                                       .Field<&AnimationEvent::time>("time");

}  // namespace kv

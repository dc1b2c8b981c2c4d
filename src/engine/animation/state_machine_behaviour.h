// Something that an animator state carries, and that hears when the state is entered and left.
#pragma once

#include "engine/animation/animator_state_info.h"
#include "engine/base/object.h"

namespace kv {

class Animator;

// Each animator makes its own of every behaviour that its controller's states name.
class StateMachineBehaviour : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                            int /*layerIndex*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                           int /*layerIndex*/) {}
};

}  // namespace kv

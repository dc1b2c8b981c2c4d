// A pair that forwards an animator's state changes to script functions: the sender rides on the
// states, the receiver sits on the animator's object.
#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/behaviour.h"
#include "script/script_value.h"

namespace kv {

class StateMachineBehaviourReceiver : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Each function, when set, is called with (obj, animator, state information, layer index).
  void SetLuaObject(ScriptTable obj, ScriptFunction enter, ScriptFunction exit);

  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);
  void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex);

 private:
  ScriptTable luaObj;
  ScriptFunction onStateEnter;
  ScriptFunction onStateExit;
};

// Tells the receiver on the animator's object, when there is one.
class StateMachineBehaviourSender : public StateMachineBehaviour {
  KV_TYPE(StateMachineBehaviour)

 public:
  void OnStateEnter(Animator& animator, const AnimatorStateInfo& stateInfo,
                    int layerIndex) override;
  void OnStateExit(Animator& animator, const AnimatorStateInfo& stateInfo, int layerIndex) override;
};

}  // namespace kv

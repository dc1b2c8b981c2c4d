/*
 * Carries an animator's state changes to script functions in two steps. The sender gets the enter
 * or exit call, finds the receiver through the animator's scene object and passes the same
 * arguments on. The receiver puts its `luaObj` in front of them and calls the matching script
 * function. A missing receiver or function ends the relay without an error.
 */
#include "host/adapters/animator_state_relay.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type StateMachineBehaviourReceiver::kType =
    Describe<StateMachineBehaviourReceiver>("StateMachineBehaviourReceiver");
const Type StateMachineBehaviourSender::kType =
    Describe<StateMachineBehaviourSender>("StateMachineBehaviourSender");

// Replaces the object and both functions together; an empty function switches its event off.
void StateMachineBehaviourReceiver::SetLuaObject(ScriptTable obj, ScriptFunction enter,
                                                 ScriptFunction exit) {
  luaObj = std::move(obj);
  onStateEnter = std::move(enter);
  onStateExit = std::move(exit);
}

void StateMachineBehaviourReceiver::OnStateEnter(Animator& animator,
                                                 const AnimatorStateInfo& stateInfo,
                                                 int layerIndex) {
  if (onStateEnter) onStateEnter(luaObj, animator, stateInfo, layerIndex);
}

void StateMachineBehaviourReceiver::OnStateExit(Animator& animator,
                                                const AnimatorStateInfo& stateInfo,
                                                int layerIndex) {
  if (onStateExit) onStateExit(luaObj, animator, stateInfo, layerIndex);
}

void StateMachineBehaviourSender::OnStateEnter(Animator& animator,
                                               const AnimatorStateInfo& stateInfo, int layerIndex) {
  // Looked up anew at each change, so the sender keeps no pointer that could dangle, and a
  // receiver added later is found.
  auto* receiver = animator.GetSceneObject().GetComponent<StateMachineBehaviourReceiver>();
  if (receiver) receiver->OnStateEnter(animator, stateInfo, layerIndex);
}

void StateMachineBehaviourSender::OnStateExit(Animator& animator,
                                              const AnimatorStateInfo& stateInfo, int layerIndex) {
  auto* receiver = animator.GetSceneObject().GetComponent<StateMachineBehaviourReceiver>();
  // The sender calls the receiver directly, so the script function has returned before the sender
  // does.
  if (receiver) receiver->OnStateExit(animator, stateInfo, layerIndex);
}

}  // namespace kv

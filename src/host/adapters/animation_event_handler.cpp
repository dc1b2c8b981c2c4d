/*
 * Passes an animation event on to a script function. Enter receives the event and calls
 * `AnimationEnterEvent`, whose handler, set by Register, calls `luaFunc` with the clip's name.
 */
#include "host/adapters/animation_event_handler.h"

#include <utility>

#include "engine/animation/animation_clip.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"

namespace kv {

const Type AnimationEventHandler::kType = Describe<AnimationEventHandler>("AnimationEventHandler")
                                              .Message<&AnimationEventHandler::Enter>("Enter");

void AnimationEventHandler::Register(ScriptFunction func) {
  // Noted before the move, after which `func` no longer tells.
  const bool given = static_cast<bool>(func);
  luaFunc = std::move(func);
  if (!given) return;
  AnimationEnterEvent = [this](Object*, const AnimationEvent& animationEvent) {
    const AnimationClip* clip = animationEvent.animatorClipInfo.clip.Get();
    // Checked before `luaFunc`, so an event without a clip throws even when no function is held.
    if (!clip) throw Error(ErrorKind::NullReference, "the animation event comes from no clip");
    if (luaFunc) luaFunc(clip->Name());
  };
}

void AnimationEventHandler::RemoveEvent() {
  // Comes before the assignment, which drops the handle it works on.
  luaFunc.Release();
  luaFunc = {};
  AnimationEnterEvent = nullptr;
}

void AnimationEventHandler::Enter(const AnimationEvent& animationEvent) {
  if (AnimationEnterEvent) AnimationEnterEvent(this, animationEvent);
}

}  // namespace kv

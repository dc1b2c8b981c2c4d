#include "host/ui/kv_tween_params.h"

#include <utility>

#include "engine/base/describe.h"

namespace kv {
namespace {

// Tells a function that was never given, whose wrapper does nothing, from one released since,
// whose wrapper the binding layer refuses.
template <class... Args>
Callback<void(Args...)> Wrap(const ScriptFunction& function) {
  return [function, given = static_cast<bool>(function)](Args... args) {
    if (given) function(args...);
  };
}

}  // namespace

const Type KvTweenParams::kType = Describe<KvTweenParams>("KvTweenParams");

void KvTweenClosure::Dispose() {
  if (lua_func) lua_func.Release();
  lua_func = {};
  cs_closure = {};
}

template <TweenParams& (TweenParams::*kSlot)(Action)>
TweenParams& KvTweenParams::Set(ScriptFunction action) {
  Action wrapper = Wrap<>(action);
  cs_closures.push_back({std::move(action), wrapper});
  return (this->*kSlot)(std::move(wrapper));
}

TweenParams& KvTweenParams::OnStart(ScriptFunction action) {
  return Set<&TweenParams::OnStart>(std::move(action));
}

TweenParams& KvTweenParams::OnPlay(ScriptFunction action) {
  return Set<&TweenParams::OnPlay>(std::move(action));
}

TweenParams& KvTweenParams::OnRewind(ScriptFunction action) {
  return Set<&TweenParams::OnRewind>(std::move(action));
}

TweenParams& KvTweenParams::OnUpdate(ScriptFunction action) {
  return Set<&TweenParams::OnUpdate>(std::move(action));
}

TweenParams& KvTweenParams::OnStepComplete(ScriptFunction action) {
  return Set<&TweenParams::OnStepComplete>(std::move(action));
}

TweenParams& KvTweenParams::OnComplete(ScriptFunction action) {
  return Set<&TweenParams::OnComplete>(std::move(action));
}

TweenParams& KvTweenParams::OnKill(ScriptFunction action) {
  return Set<&TweenParams::OnKill>(std::move(action));
}

TweenParams& KvTweenParams::OnWaypointChange(ScriptFunction action) {
  Callback<void(int)> wrapper = Wrap<int>(action);
  cs_closures.push_back({std::move(action), wrapper});
  return TweenParams::OnWaypointChange(std::move(wrapper));
}

// Dropping the set drops the records without this: tweens that were given its callbacks may still
// be running, and keep them.
void KvTweenParams::RemoveAllCallbacks() {
  for (KvTweenClosure& closure : cs_closures) closure.Dispose();
  cs_closures.clear();
}

}  // namespace kv

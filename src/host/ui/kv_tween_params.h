// A tween parameter set whose eight callback slots take script functions, all of which it can
// release together.
#pragma once

#include <variant>
#include <vector>

#include "engine/tween/tween_params.h"
#include "script/script_value.h"

namespace kv {

// One function given to a slot, and the wrapper made for it.
struct KvTweenClosure {
  // Releases the function, which every wrapper made for it shares, and lets go of the wrapper.
  void Dispose();

  ScriptFunction lua_func;
  std::variant<std::monostate, Action, Callback<void(int)>> cs_closure;
};

// Each slot keeps the last wrapper given to it, but every function given stays held until
// RemoveAllCallbacks. Tweens given the set's callbacks share those wrappers: a function released
// here raises "Call invalid function." when a tween calls it later, while a set that is merely
// collected leaves them working.
class KvTweenParams : public TweenParams {
  KV_TYPE(TweenParams)

 public:
  TweenParams& OnStart(ScriptFunction action);
  TweenParams& OnPlay(ScriptFunction action);
  TweenParams& OnRewind(ScriptFunction action);
  TweenParams& OnUpdate(ScriptFunction action);
  TweenParams& OnStepComplete(ScriptFunction action);
  TweenParams& OnComplete(ScriptFunction action);
  TweenParams& OnKill(ScriptFunction action);
  // The function gets the index of the waypoint.
  TweenParams& OnWaypointChange(ScriptFunction action);

  void RemoveAllCallbacks();

 private:
  template <TweenParams& (TweenParams::*kSlot)(Action)>
  TweenParams& Set(ScriptFunction action);

  std::vector<KvTweenClosure> cs_closures;  // in the order made
};

}  // namespace kv

/*
 * Publishes two tween parameter types to Lua: an object that collects callbacks, and a static
 * helper that applies parameters.
 */
#include "bindings/host/ui.h"
#include "host/ui/kv_tween_params.h"
#include "host/ui/tweener_params.h"
#include "script/class.h"

namespace kv {

void Lua_KvTweenParams::reg(lua_State* l) {
  using P = KvTweenParams;
  // TweenParams is the base, so an object built here fits where SetAs below takes a const
  // TweenParams&.
  script::Class<P, TweenParams>(l, "KvTweenParams")
      .Constructor<&script::New<P>>()
      .Method<&P::OnStart>("OnStart")
      .Method<&P::OnPlay>("OnPlay")
      .Method<&P::OnRewind>("OnRewind")
      .Method<&P::OnUpdate>("OnUpdate")
      .Method<&P::OnStepComplete>("OnStepComplete")
      .Method<&P::OnComplete>("OnComplete")
      .Method<&P::OnKill>("OnKill")
      .Method<&P::OnWaypointChange>("OnWaypointChange")
      .Method<&P::RemoveAllCallbacks>("RemoveAllCallbacks");
}

void Lua_TweenerParams::reg(lua_State* l) {
  using script::Select;
  // SetAs is chosen by its first argument, a Sequence or a Tweener.
  script::Class<TweenerParams, Behaviour>(l, "TweenerParams")
      .Static<Select<Sequence&, const TweenParams&>(&TweenerParams::SetAs),
              Select<Tweener&, const TweenParams&>(&TweenerParams::SetAs)>("SetAs");
}

}  // namespace kv

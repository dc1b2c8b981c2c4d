// The settings that a tween and a tween parameter set share, bound alike on both.
#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "script/class.h"

namespace kv {

// Adds one set of chainable settings and event hooks to whichever script class it is given, so
// that a tween and a parameter set offer the same names. Self must have every member named here.
// The lambdas return Self& so that a script can chain calls, and they fill in arguments left out,
// because a member pointer carries no default arguments.
template <class Self, class Base>
void BindTweenSettings(script::Class<Self, Base>& type) {
  using O = std::optional<bool>;
  // type depends on the template parameters, so the calls to Method need the word template to
  // parse. An empty autoKill becomes true, while an explicit false is kept.
  type.template Method<[](Self& self, O autoKill) -> Self& {
        return self.SetAutoKill(autoKill.value_or(true));
      }>("SetAutoKill")
      .template Method<&Self::SetId>("SetId")
      .template Method<&Self::SetTarget>("SetTarget")
      .template Method<[](Self& self, int loops, std::optional<LoopType> loopType) -> Self& {
        // With loops = 3 and no loop type this calls SetLoops(3, LoopType::Restart).
        return self.SetLoops(loops, loopType.value_or(LoopType::Restart));
      }>("SetLoops")
      .template Method<[](Self& self, Ease ease) -> Self& { return self.SetEase(ease); },
                       [](Self& self, EaseFunction ease) -> Self& { return self.SetEase(ease); },
                       [](Self& self, const Curve& curve) -> Self& { return self.SetEase(curve); },
                       [](Self& self, Ease ease, float overshootOrAmplitude) -> Self& {
                         // Extra numbers go only with a named Ease; the function and curve forms
                         // take none.
                         return self.SetEase(ease, overshootOrAmplitude);
                       },
                       [](Self& self, Ease ease, float overshootOrAmplitude, float period)
                           -> Self& { return self.SetEase(ease, overshootOrAmplitude, period); }>(
          "SetEase")
      .template Method<&Self::SetDelay>("SetDelay")
      .template Method<[](Self& self, O relative) -> Self& {
        return self.SetRelative(relative.value_or(true));
      }>("SetRelative")
      .template Method<&Self::SetUpdate>("SetUpdate")
      .template Method<&Self::OnStart>("OnStart")
      .template Method<&Self::OnPlay>("OnPlay")
      .template Method<&Self::OnRewind>("OnRewind")
      .template Method<&Self::OnUpdate>("OnUpdate")
      .template Method<&Self::OnStepComplete>("OnStepComplete")
      .template Method<&Self::OnComplete>("OnComplete")
      .template Method<&Self::OnKill>("OnKill")
      .template Method<&Self::OnWaypointChange>("OnWaypointChange");
}

}  // namespace kv

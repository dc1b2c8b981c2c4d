// Gives scripts the tween engine's step that applies a parameter set to a tween.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_params.h"
#include "engine/tween/tweener.h"

namespace kv {

class TweenerParams : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static void SetAs(Tweener& tw, const TweenParams& param) { tw.SetAs(param); }
  static void SetAs(Sequence& sec, const TweenParams& param) { sec.SetAs(param); }
};

}  // namespace kv

/*
 * Turns a sweep into a single value: only where the stretch ends matters, not what lies between.
 */
#include "engine/tween/tweener.h"

#include "engine/base/describe.h"

namespace kv {

const Type Tweener::kType = Describe<Tweener>("Tween.Tweener");

// clang-format off
template <> const Type ValueTweener<float>::kType = Describe<ValueTweener<float>>("Tween.FloatTweener");
template <> const Type ValueTweener<Vector2>::kType = Describe<ValueTweener<Vector2>>("Tween.Vector2Tweener");
template <> const Type ValueTweener<Vector3>::kType = Describe<ValueTweener<Vector3>>("Tween.Vector3Tweener");
template <> const Type ValueTweener<Vector4>::kType = Describe<ValueTweener<Vector4>>("Tween.Vector4Tweener");
template <> const Type ValueTweener<Color>::kType = Describe<ValueTweener<Color>>("Tween.ColorTweener");
// clang-format on

bool Tweener::Sweep(float, float to, int loop, bool, bool fire) {
  // Read before Apply, whose setter may kill or move the tween; the answer then tells MoveTo to
  // stop.
  const std::uint32_t revision = Revision();
  // Apply runs even when fire is false, so a silent Goto still sets the value.
  Apply(EaseOf().Evaluate(to, duration_), loop, fire);
  return Undisturbed(revision);
}

}  // namespace kv

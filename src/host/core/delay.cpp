/*
 * The flag inDelay keeps OnEnable from hiding the object again when DelayFunc shows it.
 */
#include "host/core/delay.h"

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type delay::kType = Describe<delay>("delay").Field<&delay::delayTime>("delayTime");

void delay::OnEnable() {
  if (inDelay) return;
  GetSceneObject().SetActive(false);
  CallLater("DelayFunc", delayTime, [this] { DelayFunc(); });
  inDelay = true;
}

void delay::DelayFunc() {
  GetSceneObject().SetActive(true);
  // Cleared only after SetActive, whose OnEnable must still find it set.
  inDelay = false;
}

}  // namespace kv

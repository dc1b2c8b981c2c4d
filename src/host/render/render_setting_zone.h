// A lighting zone: a trigger volume with a preset, to which the lighting fades while the target
// object stays inside, and from which it fades back to the scene's when the target leaves.
#pragma once

#include <memory>

#include "engine/physics/collider.h"
#include "engine/scene/behaviour.h"
#include "host/render/render_setting_entry.h"

namespace kv {

// Sits on an object with a trigger collider, and does nothing in a scene without a
// SceneLightingManager.
class RenderSettingZone : public Behaviour, public TriggerListener {
  KV_TYPE(Behaviour)

 public:
  float fadeInTime = 0;   // seconds
  float fadeOutTime = 0;  // seconds
  std::shared_ptr<RenderSettingEntry> zoneSetting = std::make_shared<RenderSettingEntry>();
  Handle<SceneObject> target;  // the object whose presence counts

 private:
  void OnDisable() override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace kv

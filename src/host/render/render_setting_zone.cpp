/*
 * Turns trigger events into requests for fades. Each handler looks up the current manager and
 * passes the zone itself, and the manager alone remembers which zone is in force. The zone keeps
 * no state of its own, so a repeated or late event is for the manager to ignore.
 */
#include "host/render/render_setting_zone.h"

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"
#include "host/render/scene_lighting_manager.h"

namespace kv {

const Type RenderSettingZone::kType = Describe<RenderSettingZone>("RenderSettingZone")
                                          .Field<&RenderSettingZone::fadeInTime>("fadeInTime")
                                          .Field<&RenderSettingZone::fadeOutTime>("fadeOutTime")
                                          .Field<&RenderSettingZone::zoneSetting>("zoneSetting")
                                          .Field<&RenderSettingZone::target>("target");

// Every step of the stay asks again; the manager starts the fade only once.
void RenderSettingZone::OnTriggerStay(Collider& other) {
  SceneLightingManager* manager = SceneLightingManager::instance();
  // An empty target matches no collider, so such a zone never starts a fade.
  if (manager && &other.GetSceneObject() == target.Get()) manager->StartRenderSettingFadeIn(*this);
}

void RenderSettingZone::OnTriggerExit(Collider& other) {
  SceneLightingManager* manager = SceneLightingManager::instance();
  if (manager && &other.GetSceneObject() == target.Get()) manager->StartRenderSettingFadeOut(*this);
}

void RenderSettingZone::OnDisable() {
  // No target is checked here: the manager ignores a zone that did not start the last fade in.
  if (SceneLightingManager* manager = SceneLightingManager::instance()) {
    manager->StartRenderSettingFadeOut(*this);
  }
}

}  // namespace kv

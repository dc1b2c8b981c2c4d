/*
 * Builds a preset from the engine's settings and the manager's height fog, and compares the
 * keywords of two materials. The two functions are independent and keep no state.
 */
#include "host/render/scene_render_utils.h"

#include <algorithm>

#include "host/render/scene_lighting_manager.h"

namespace kv {

// Each call makes a new record. Unlike CopyValueFromScene, it leaves the main light, the actor
// light and the sky at their defaults. Without a manager, the height fog stays at -15 to -30.
std::shared_ptr<RenderSettingEntry> SceneRenderUtils::CreateRenderSettingFromScene() {
  auto setting = std::make_shared<RenderSettingEntry>();
  setting->fogColor = RenderSettings::fogColor;
  setting->fogStartDistance = RenderSettings::fogStartDistance;
  setting->fogEndDistance = RenderSettings::fogEndDistance;
  setting->ambientSkyColor = RenderSettings::ambientSkyColor;
  setting->ambientEquatorColor = RenderSettings::ambientEquatorColor;
  setting->ambientGroundColor = RenderSettings::ambientGroundColor;
  setting->ambientIntensity = RenderSettings::ambientIntensity;
  if (const SceneLightingManager* manager = SceneLightingManager::instance()) {
    setting->heightFogColor = manager->heightFogColor;
    setting->heightFogStart = manager->heightFogStart;
    setting->heightFogEnd = manager->heightFogEnd;
    setting->heightFogWaveAmp = manager->heightFogWaveAmp;
    setting->heightFogWaveFreq = manager->heightFogWaveFreq;
    setting->heightFogWaveSpeed = manager->heightFogWaveSpeed;
  }
  return setting;
}

bool SceneRenderUtils::IsKeywordsTheSame(const Material* m1, const Material* m2) {
  // Two missing materials count as the same, one missing as different.
  if (!m1 || !m2) return !m1 && !m2;
  const auto& first = m1->Keywords();
  const auto& second = m2->Keywords();
  if (first.size() != second.size()) return false;
  // Order does not matter, but the arguments' order can: [A, B] does not match [A, A].
  return std::ranges::all_of(first, [&](const std::string& keyword) {
    return std::ranges::find(second, keyword) != second.end();
  });
}

}  // namespace kv

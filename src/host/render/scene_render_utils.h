// Two utilities for authoring tools: a preset taken from the scene, and a comparison of keywords.
#pragma once

#include <memory>

#include "engine/assets/material.h"
#include "host/render/render_setting_entry.h"

namespace kv {

class SceneRenderUtils {
 public:
  // A default preset with the engine's fog and ambient light, and the manager's height fog.
  static std::shared_ptr<RenderSettingEntry> CreateRenderSettingFromScene();
  // A missing material has no list. Otherwise true when the lists are as long and every keyword of
  // m1 is among m2's, so [A, A] matches [A, B].
  static bool IsKeywordsTheSame(const Material* m1, const Material* m2);
};

}  // namespace kv

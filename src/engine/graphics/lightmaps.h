// Baked light: the scene's list of lightmaps, from which renderers take theirs by index.
#pragma once

#include <vector>

#include "engine/assets/shader_properties.h"
#include "engine/assets/texture.h"

namespace kv {

struct LightmapData {
  Handle<Texture2D> lightmapColor;  // the light that falls on each texel
  Handle<Texture2D> lightmapDir;    // the direction it mostly comes from
};

// It outlasts scene loads, as RenderSettings does.
class LightmapSettings {
 public:
  static inline std::vector<LightmapData> lightmaps;

  // The lightmap at that index as the properties "_LightMap_Light" and "_LightMap_Dir", with the
  // scale and offset of the second texture coordinates as "_LightMap_ST". False, and nothing
  // set, for an index outside the list.
  static bool SetProperties(int index, Vector4 scaleOffset, ShaderProperties& into);
};

}  // namespace kv

/*
 * Turns an index into the lightmap list into shader properties for a draw. The index is checked
 * before anything is written, so a renderer's default of -1 leaves the target as it was.
 */
#include "engine/graphics/lightmaps.h"

namespace kv {

bool LightmapSettings::SetProperties(int index, Vector4 scaleOffset, ShaderProperties& into) {
  static const int kLight = PropertyId("_LightMap_Light");
  static const int kDirection = PropertyId("_LightMap_Dir");
  static const int kScaleOffset = PropertyId("_LightMap_ST");
  if (index < 0 || index >= std::ssize(lightmaps)) return false;
  const LightmapData& lightmap = lightmaps[index];
  into.Set(kLight, Handle<Texture>(lightmap.lightmapColor));
  into.Set(kDirection, Handle<Texture>(lightmap.lightmapDir));
  into.Set(kScaleOffset, scaleOffset);
  return true;
}

}  // namespace kv

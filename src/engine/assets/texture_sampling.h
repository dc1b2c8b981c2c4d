// Reading a texture's pixels between their centres, as a shader's bilinear filter does.
#pragma once

#include "engine/assets/texture.h"

namespace kv {

// u and v run from 0 to 1 over the texture, so that a pixel's centre is at ((x + 0.5) / width,
// (y + 0.5) / height). Beyond the edge the texture's wrap mode holds.
Color GetPixelBilinear(const Texture2D& texture, float u, float v);

}  // namespace kv

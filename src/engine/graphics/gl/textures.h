// Gives a shader's sampler the card's copy of a texture.
#pragma once

#include "engine/assets/texture.h"
#include "engine/graphics/gl/texture_storage.h"

namespace kv {

// The shader sees white in place of no texture, of one that the card cannot hold, and of the one
// that is being drawn into.
void BindTexture(int unit, Texture* texture, const TextureStorage& drawnInto);

}  // namespace kv

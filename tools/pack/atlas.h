// Packs the images of a folder into one texture with a sprite for each.
#pragma once

#include "engine/assets/importer.h"
#include "pack/source_reader.h"
#include "pack/sources.h"

namespace kv {

// A PNG file and its sidecar.
AssetSource PackAtlas(const Source& atlas, SourceReader& reader);
// The data asset that lists the sprites of the atlas's picture, in the order of its sidecar.
AssetSource DescribeSpriteAsset(const Source& atlas);

}  // namespace kv

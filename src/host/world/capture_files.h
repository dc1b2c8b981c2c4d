// The rules by which captured images are named, encoded and scaled.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/math.h"

namespace kv {

// A name's file in the persistent data folder. None for a name that is empty, absolute, or leads
// out of the folder.
std::optional<std::filesystem::path> DataFilePath(std::string_view name);

// The JPEG at `compress`, and while it is 5 MiB or more, again 5 lower each time, down to 20.
Bytes EncodeWithinBudget(int compress, const std::function<Bytes(int quality)>& encode);

// The size of the downscaled copy of an image, none when the image is no wider than maxWidth.
// Throws when the copy would have no pixels.
std::optional<glm::ivec2> DownscaledSize(glm::ivec2 image, float scale, int maxWidth);

}  // namespace kv

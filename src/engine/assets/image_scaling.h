// Making an image smaller, for pictures that come from outside the game at any size.
#pragma once

#include "engine/assets/image.h"

namespace kv {

// A copy whose longer side is at most `maxSide`, with the same proportions; each pixel is the
// average of those it covers, weighed by their alpha. An image that fits, or a `maxSide` below 1,
// gives an unchanged copy.
Image ScaledToFit(const Image& image, int maxSide);

}  // namespace kv

// One decoder for each image format; DecodeImage chooses among them.
#pragma once

#include "engine/assets/image.h"

namespace kv {

Image DecodePng(ByteSpan file);
Image DecodeJpeg(ByteSpan file);
Image DecodeGif(ByteSpan file);

// The row at `y`, for which the image grows when it is the first to reach that far.
std::uint8_t* GrowToRow(Image& image, int y);

}  // namespace kv

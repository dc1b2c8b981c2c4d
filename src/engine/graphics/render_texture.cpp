#include "engine/graphics/render_texture.h"

#include "engine/base/describe.h"
#include "engine/base/error.h"

namespace kv {

const Type RenderTexture::kType = Describe<RenderTexture>("Engine.RenderTexture");

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(width), height_(height), depthBits_(depthBits) {
  Image::CheckSize(width, height);
  if (depthBits < 0) throw Error(ErrorKind::OutOfRange, "there cannot be {} depth bits", depthBits);
  wrapMode = WrapMode::Clamp;
}

}  // namespace kv

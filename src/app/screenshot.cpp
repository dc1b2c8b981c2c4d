#include "app/screenshot.h"

#include <exception>

#include "engine/assets/image.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/gl_context.h"
#include "engine/graphics/gpu.h"

namespace kv {
namespace {

// A window ignores the alpha that blending leaves on the screen, but an image viewer would not.
void MakeOpaque(Image& image) {
  constexpr std::size_t kAlpha = 3;
  for (std::size_t i = kAlpha; i < image.pixels.size(); i += Image::kBytesPerPixel) {
    image.pixels[i] = 0xFF;
  }
}

}  // namespace

bool SaveScreenshot(const std::filesystem::path& file) {
  if (!GlContext::Acquire()) return false;  // it has said why
  try {
    Image image = Gpu::ReadPixels(nullptr);
    MakeOpaque(image);
    ReplaceFile(file, AsText(EncodePng(image)));
    return true;
  } catch (const std::exception& error) {
    Log::Error("--screenshot: {}", error.what());
    return false;
  }
}

}  // namespace kv

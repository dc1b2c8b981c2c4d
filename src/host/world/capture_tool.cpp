/*
 * Takes a screenshot over several frames, either of the finished screen or of one camera rendered
 * into a lent texture. StartCapture checks the request and starts one of two routines, which wait,
 * read the pixels into the given texture and go on to WriteAndCallBack. That writes the JPEG, then
 * the smaller copy, and calls back last. The state of a capture travels in a Run, passed by value
 * or moved from routine to routine.
 */
#include "host/world/capture_tool.h"

#include <algorithm>
#include <utility>

#include "engine/assets/texture_sampling.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "engine/graphics/temporary_render_textures.h"
#include "host/world/capture_files.h"

namespace kv {
namespace {

constexpr float kFirstWait = 0.1F;  // seconds
constexpr int kCameraDepthBits = 24;
constexpr int kCopyQuality = 100;
// One name for the copies of all captures, so each copy replaces the one before.
constexpr std::string_view kCopyName = "temp.png";

// Lends a camera a texture of the screen's size, and gives it its own target back when the capture
// ends, also when it is abandoned.
class TargetLoan {
 public:
  // previous_ has to be read before the body puts the lent texture in its place.
  explicit TargetLoan(Camera& camera)
      : camera_(camera),
        previous_(camera.targetTexture),
        texture_(MakeCounted<RenderTexture>(Screen::Width(), Screen::Height(), kCameraDepthBits)) {
    camera.targetTexture = texture_;
  }
  // A copy would give the target back twice, and destroy the texture while the other loan still
  // used it.
  TargetLoan(const TargetLoan&) = delete;
  TargetLoan& operator=(const TargetLoan&) = delete;
  ~TargetLoan() {
    // A target that was set by someone else in the meantime is left alone. Giving back comes
    // before destroying, so that the camera is not left holding a destroyed texture.
    if (camera_ && camera_->targetTexture == texture_) camera_->targetTexture = previous_;
    if (texture_) texture_->DestroyImmediate();
  }

  const RenderTexture* Texture() const { return texture_.Get(); }

 private:
  Handle<Camera> camera_;
  Handle<RenderTexture> previous_;
  Handle<RenderTexture> texture_;
};

std::filesystem::path RequireDataFilePath(std::string_view name) {
  auto path = DataFilePath(name);
  if (!path) {
    throw Error(ErrorKind::Argument, "\"{}\" names no file within the persistent data folder",
                name);
  }
  return std::move(*path);
}

void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  ReplaceFile(path, AsText(bytes));
}

// What is read back goes into RGB images.
void MakeOpaque(Image& image) {
  // Starts at the fourth byte of the first pixel and steps by whole pixels, so the colours stay
  // untouched.
  for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += Image::kBytesPerPixel) {
    image.pixels[alpha] = 255;
  }
}

}  // namespace

const Type CaptureTool::kType = Describe<CaptureTool>("CaptureTool")
                                    .Field<&CaptureTool::UseGPUScaleTexture>("UseGPUScaleTexture");

// A CaptureTool created later takes the place of an earlier one.
void CaptureTool::OnCreate() { m_instance = *this; }

void CaptureTool::StartCapture(Camera* camera, Handle<Texture2D> image, Rect rectangle, float scale,
                               int maxWidth, std::string imgPath, int compress,
                               ScriptFunction callback) {
  Run run{.camera = camera,
          .image = std::move(image),
          .rectangle = rectangle,
          .scale = scale,
          .maxWidth = maxWidth,
          .imgPath = std::move(imgPath),
          .compress = compress,
          .callback = std::move(callback),
          .bytes = {},
          .fullPath = {}};
  // Reads run.imgPath because the parameter has been moved from. This check and the next come
  // before StopAllRoutines, so a bad request throws to the caller and leaves a running capture
  // undisturbed.
  run.fullPath = RequireDataFilePath(run.imgPath);
  const Texture2D& target = *run.image;
  // Called only for its exception; WriteCopy works the size out again when it needs it.
  DownscaledSize({target.Width(), target.Height()}, scale, maxWidth);

  // One capture runs at a time. An earlier one that is still under way is dropped, and its
  // callback is not called.
  StopAllRoutines();
  StartRoutine(camera ? CaptureWithCamera(std::move(run)) : CaptureScreen(std::move(run)));
}

// The Run comes by value because the routine outlives the call that starts it; a reference would
// dangle after the first wait.
Routine CaptureTool::CaptureScreen(Run run) {
  co_await WaitSeconds{kFirstWait};
  co_await EndOfFrame{};
  // A null source stands for the screen, which is complete only at the end of the frame.
  ReadInto(*run.image, nullptr, run.rectangle);
  co_await EndOfFrame{};
  co_await WriteAndCallBack(std::move(run));
}

Routine CaptureTool::CaptureWithCamera(Run run) {
  co_await WaitSeconds{kFirstWait};
  co_await EndOfFrame{};
  {
    // The braces end the loan as soon as the pixels are read, so the camera has its own target
    // back during the frames spent on writing.
    const TargetLoan loan(*run.camera);
    run.camera->Render();
    co_await EndOfFrame{};
    ReadInto(*run.image, loan.Texture(), run.rectangle);
  }
  co_await EndOfFrame{};
  co_await WriteAndCallBack(std::move(run));
}

Routine CaptureTool::WriteAndCallBack(Run run) {
  // Has to come before WriteCopy, which may reuse the bytes encoded here. The waits put the two
  // writes and the callback in separate frames.
  WriteImage(run);
  co_await EndOfFrame{};
  WriteCopy(run);
  co_await EndOfFrame{};
  // Comes last, so that both files are written by the time the script hears of them.
  if (run.callback) run.callback(run.image, run.fullPath.string());
}

// What lies outside the source stays as it was.
void CaptureTool::ReadInto(Texture2D& image, const RenderTexture* source, Rect rectangle) {
  Image read = Gpu::ReadPixels(source, rectangle);
  Image pixels = image.GetImage();
  // Only the area common to both is copied, row by row because the row lengths may differ. Reading
  // 800x600 into 1000x500 copies 800 pixels in each of 500 rows.
  const int width = std::min(read.width, pixels.width);
  for (int y = 0; y < std::min(read.height, pixels.height); ++y) {
    const auto* from = &read.pixels[y * read.RowBytes()];
    std::copy_n(from, width * Image::kBytesPerPixel, &pixels.pixels[y * pixels.RowBytes()]);
  }
  // Applies to the whole image, including the part that the source did not cover.
  MakeOpaque(pixels);
  image.SetImage(std::move(pixels));
}

void CaptureTool::WriteImage(Run& run) {
  const Image& image = run.image->GetImage();
  // The lambda may hold the image by reference, as the encoding is finished when this statement
  // ends. The bytes stay in the run for WriteCopy.
  run.bytes =
      EncodeWithinBudget(run.compress, [&](int quality) { return EncodeJpeg(image, quality); });
  WriteBytes(run.fullPath, run.bytes);
}

// The copy lives only as long as it takes to encode it.
void CaptureTool::WriteCopy(const Run& run) const {
  const Texture2D& image = *run.image;
  const auto size = DownscaledSize({image.Width(), image.Height()}, run.scale, run.maxWidth);
  // The name is a constant, plain file name, so there is a path to dereference.
  const auto copyPath = std::filesystem::path(*DataFilePath(kCopyName));
  // The image is no wider than maxWidth, so the bytes already encoded serve as the copy, at the
  // quality they have.
  if (!size) return WriteBytes(copyPath, run.bytes);
  const Handle<Texture2D> copy = UseGPUScaleTexture ? ScaleTextureInGPU(image, size->x, size->y)
                                                    : ScaleTexture(image, size->x, size->y);
  WriteBytes(copyPath, EncodeJpeg(copy->GetImage(), kCopyQuality));
}

// Each pixel samples the source at its lower left corner, not at its centre.
Handle<Texture2D> CaptureTool::ScaleTexture(const Texture2D& source, int width, int height) {
  Image scaled = Image::Filled(width, height, kBlack);
  for (int i = 0; i < height; ++i) {
    for (int j = 0; j < width; ++j) {
      // At a width of 4 the samples lie at 0, 0.25, 0.5 and 0.75; 1 is not reached.
      const float u = static_cast<float>(j) / static_cast<float>(width);
      const float v = static_cast<float>(i) / static_cast<float>(height);
      scaled.SetPixel(j, i, GetPixelBilinear(source, u, v));
    }
  }
  return MakeCounted<Texture2D>(std::move(scaled));
}

Handle<Texture2D> CaptureTool::ScaleTextureInGPU(const Texture2D& source, int width, int height) {
  const Handle<RenderTexture> scaled = TemporaryRenderTextures::Get(width, height, 0);
  // Gives the temporary texture back also when the blit or the reading throws. Being declared
  // after the handle, it is destroyed first, while the handle still holds the texture.
  struct Return {
    ~Return() { TemporaryRenderTextures::Release(texture); }
    const RenderTexture* texture;
  } giveBack{scaled.Get()};
  Gpu::Blit(source, scaled.Get());
  Image read = Gpu::ReadPixels(scaled.Get());
  MakeOpaque(read);
  return MakeCounted<Texture2D>(std::move(read));
}

}  // namespace kv

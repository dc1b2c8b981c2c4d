/*
 * Holds the rules for captured images, apart from the capture itself: where a name may lead, how
 * far the quality drops to save space, and how large the smaller copy is. The functions keep no
 * state and write no files, so they can also be called just to check a request.
 */
#include "host/world/capture_files.h"

#include "engine/assets/image.h"
#include "engine/base/application.h"
#include "engine/base/error.h"

namespace kv {
namespace {

constexpr double kMostMebibytes = 5.0;
constexpr int kQualityStep = 5;
constexpr int kLeastQuality = 20;

double Mebibytes(const Bytes& bytes) { return static_cast<double>(bytes.size()) / 1024 / 1024; }

}  // namespace

std::optional<std::filesystem::path> DataFilePath(std::string_view name) {
  // A zero byte would end the name early for system calls that take C strings.
  if (name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
  // Works on the text alone. "a/../b.jpg" becomes "b.jpg" and passes, while "a/../../b.jpg"
  // becomes "../b.jpg" and is refused. After this a leading ".." is the only kind left in a
  // relative path, so testing the first part is enough.
  const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
  if (relative.has_root_path() || relative.empty() || *relative.begin() == "..") {
    return std::nullopt;
  }
  return std::filesystem::path(Application::persistentDataPath) / relative;
}

Bytes EncodeWithinBudget(int compress, const std::function<Bytes(int quality)>& encode) {
  Bytes bytes = encode(compress);
  for (int k = 1; Mebibytes(bytes) >= kMostMebibytes; ++k) {
    bytes = encode(std::max(compress - kQualityStep * k, kLeastQuality));
    // From 90 the steps are 85, 80 and so on; from 23 the first step is already held at 20. The
    // result at 20 is kept even if it is still too large.
    if (compress - kQualityStep * k <= kLeastQuality) break;
  }
  return bytes;
}

std::optional<glm::ivec2> DownscaledSize(glm::ivec2 image, float scale, int maxWidth) {
  if (image.x <= maxWidth) return std::nullopt;
  // In single precision, as the scale comes, and truncated.
  const float width = static_cast<float>(image.x) * scale;
  const float height = static_cast<float>(image.y) * scale;
  glm::ivec2 copy{maxWidth, image.y * maxWidth / image.x};
  // For 4000x3000 and a maxWidth of 1000, a scale of 0.5 gives 2000, too wide, so the copy is
  // 1000x750; a scale of 0.1 gives 400x300. A width of 1000.6 passes, as it truncates to 1000. The
  // negated tests also lead a NaN scale to the error.
  if (!(width >= static_cast<double>(maxWidth) + 1)) {
    if (!(width >= 1 && height >= 1)) {
      throw Error(ErrorKind::Argument, "a copy of {}x{} at the scale {} would have no pixels",
                  image.x, image.y, scale);
    }
    copy = {static_cast<int>(width), static_cast<int>(height)};
  }
  Image::CheckSize(copy.x, copy.y);
  return copy;
}

}  // namespace kv

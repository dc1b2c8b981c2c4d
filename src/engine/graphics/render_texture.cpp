/*
 * Makes render textures and lends temporary ones from a pool that holds both lent and returned
 * textures. Lending and returning only clear or set the frame of release; each public pool call
 * also prunes what has been idle too long.
 */
#include "engine/graphics/render_texture.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

// A texture released in frame 100 is still kept in frame 160 and goes in frame 161, if the pool is
// used then.
constexpr std::int64_t kKeptFrames = 60;

struct Temporary {
  Handle<RenderTexture> texture;
  std::optional<std::int64_t> releasedIn;  // the frame; none while it is lent
};

std::vector<Temporary>& Pool() {
  // The vector is never deleted, so no destructor runs at program exit; the handler empties it at
  // Shutdown instead. It calls Pool() only then, when the static is long set.
  static std::vector<Temporary>& pool = []() -> std::vector<Temporary>& {
    FrameLoop::At(Stage::Shutdown) += [] { Pool().clear(); };
    return *new std::vector<Temporary>;
  }();
  return pool;
}

void LetGoOfUnused(std::vector<Temporary>& pool) {
  std::erase_if(pool, [](const Temporary& entry) {
    return !entry.texture ||
           (entry.releasedIn && Time::FrameCount() - *entry.releasedIn > kKeptFrames);
  });
}

}  // namespace

const Type RenderTexture::kType = Describe<RenderTexture>("Engine.RenderTexture");

RenderTexture::RenderTexture(int width, int height, int depthBits)
    : width_(width), height_(height), depthBits_(depthBits) {
  Image::CheckSize(width, height);
  if (depthBits < 0) throw Error(ErrorKind::OutOfRange, "there cannot be {} depth bits", depthBits);
  wrapMode = WrapMode::Clamp;
}

Handle<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits) {
  std::vector<Temporary>& pool = Pool();
  // Must come before the loop, which dereferences every handle: pruning also removes entries whose
  // texture is gone.
  LetGoOfUnused(pool);
  for (Temporary& entry : pool) {
    const RenderTexture& kept = *entry.texture;
    if (entry.releasedIn && kept.width_ == width && kept.height_ == height &&
        kept.depthBits_ == depthBits) {
      entry.releasedIn.reset();
      return entry.texture;
    }
  }
  Handle<RenderTexture> made = MakeCounted<RenderTexture>(width, height, depthBits);
  pool.push_back({made, std::nullopt});
  return made;
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  std::vector<Temporary>& pool = Pool();
  const auto found = std::ranges::find_if(
      pool, [&](const Temporary& entry) { return entry.texture.Get() == texture; });
  // Null is ruled out because it would match an entry with an empty handle. A second release keeps
  // the first one's frame, so it does not lengthen the stay.
  if (texture && found != pool.end() && !found->releasedIn) found->releasedIn = Time::FrameCount();
  LetGoOfUnused(pool);
}

int RenderTexture::TemporaryCount() {
  LetGoOfUnused(Pool());
  return static_cast<int>(Pool().size());
}

}  // namespace kv

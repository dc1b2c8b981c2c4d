/*
 * Lends render textures from one shared list of entries. A request takes a returned entry of equal
 * size and depth, and makes a texture only when none matches; a release marks the entry and notes
 * the frame. A hook at the Layout stage erases entries that have waited too long, and one at
 * Shutdown empties the list.
 */
#include "engine/graphics/temporary_render_textures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

// How long a texture that was handed back waits to be asked for again.
constexpr std::int64_t kFramesKept = 15;

struct Entry {
  Handle<RenderTexture> texture;
  bool handedOut = true;
  std::int64_t releasedFrame = 0;
};

std::vector<Entry>& Pool() {
  static std::vector<Entry> pool;
  return pool;
}

void DropUnused() {
  std::erase_if(Pool(), [](const Entry& entry) {
    // An entry without a texture goes at once. Otherwise, a texture released in frame 100 is still
    // kept in frame 115, where the difference is 15, and can go from frame 116.
    return !entry.texture ||
           (!entry.handedOut && Time::FrameCount() - entry.releasedFrame > kFramesKept);
  });
}

[[maybe_unused]] const Action& kTidying = FrameLoop::At(Stage::Layout) += DropUnused;

[[maybe_unused]] const Action& kLettingGo = FrameLoop::At(Stage::Shutdown) +=
    [] { Pool().clear(); };

}  // namespace

Handle<RenderTexture> TemporaryRenderTextures::Get(int width, int height, int depthBits) {
  for (Entry& entry : Pool()) {
    const RenderTexture* texture = entry.texture.Get();
    if (!entry.handedOut && texture && texture->Width() == width && texture->Height() == height &&
        texture->DepthBits() == depthBits) {
      entry.handedOut = true;
      return entry.texture;
    }
  }
  auto texture = MakeCounted<RenderTexture>(width, height, depthBits);
  texture->SetName("TempBuffer");
  Pool().push_back({texture});
  return texture;
}

void TemporaryRenderTextures::Release(const RenderTexture* texture) {
  if (!texture) return;
  for (Entry& entry : Pool()) {
    // Testing handedOut keeps a second release from restarting the wait.
    if (entry.handedOut && entry.texture.Get() == texture) {
      entry.handedOut = false;
      entry.releasedFrame = Time::FrameCount();
      return;
    }
  }
}

std::size_t TemporaryRenderTextures::HeldCount() {
  return std::ranges::count_if(Pool(), [](const Entry& entry) { return bool(entry.texture); });
}

}  // namespace kv

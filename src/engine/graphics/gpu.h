// Immediate drawing: the one door to OpenGL, whose headers stay behind it in gl/.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/assets/material.h"
#include "engine/assets/mesh.h"
#include "engine/base/rect.h"
#include "engine/graphics/render_texture.h"

namespace kv {

// Materials are drawn by rising queue; from kTransparent on, the farthest first.
struct RenderQueue {
  static constexpr int kBackground = 1000;
  static constexpr int kOpaque = 2000;
  static constexpr int kCutout = 2450;
  static constexpr int kTransparent = 3000;
  static constexpr int kOverlay = 4000;
};

// The material's own queue, or else its shader's. It needs no context.
int RenderQueueOf(const Material& material);

struct View {
  Matrix4 worldToCamera;  // the camera looks along its -z, as in OpenGL
  Matrix4 projection;
  Vector3 position;
};

struct DrawCall {
  const Mesh& mesh;
  const Material& material;
  Matrix4 localToWorld = {};
  int submesh = 0;
  const ShaderProperties* properties = nullptr;  // these win over the material's
  // When there are any, one draw puts the mesh at each of these poses in place of localToWorld.
  // A shader reads them through shaders/include/instancing.glsl; one that does not is drawn once
  // for each. Their fronts are those of the first.
  std::span<const Matrix4> instances = {};
};

// The first call that needs the context makes it. Without GL, drawing does nothing and reading back
// throws. A null target is the screen: a buffer of Screen's size that Present shows in the window.
class Gpu {
 public:
  // The viewport is in pixels, and the whole target when left out.
  static void SetTarget(const RenderTexture* target, std::optional<Rect> viewport = {});
  static void SetView(const View& view);

  static void Clear(std::optional<Color> color, bool depth);  // within the viewport
  // A mirroring matrix keeps its triangles' fronts. A material whose shader is missing or does not
  // compile draws magenta.
  static void Draw(const DrawCall& call);
  // Swaps which faces are culled, for a view that mirrors the world. It lasts until set back.
  static void SetInvertCulling(bool invert);
  static bool InvertCulling();
  // Covers the whole destination with the source, scaled and filtered by the source's filter mode,
  // and leaves the destination as the target. A null destination is the screen.
  static void Blit(const Texture& source, const RenderTexture* destination);

  // Of the part of the target that lies within the area; of all of it when that is left out.
  static Image ReadPixels(const RenderTexture* target, std::optional<Rect> area = {});
  static void Present();

  static std::uint64_t DrawCount();  // since the program started
};

}  // namespace kv

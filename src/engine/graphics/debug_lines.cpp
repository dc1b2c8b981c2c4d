/*
 * Gathers coloured lines into one shared mesh, which is drawn after a camera's scene and emptied
 * at the Drawing stage. The first line drawn registers both listeners, DrawOver and Forget. The
 * storage is made at first use and gives up its mesh and material at shut-down.
 */
#include "engine/graphics/debug_lines.h"

#include <tuple>

#include "engine/assets/resources.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/frame_drawing.h"
#include "engine/graphics/material_property_block.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

struct Lines {
  Handle<Mesh> mesh = MakeCounted<Mesh>();
  Handle<Material> material = MakeCounted<Material>(Shader::Find("Engine/Lines"));
  MaterialPropertyBlock properties;
  std::size_t count = 0;
};

// Never destroyed: its assets go at the shut-down, while there are objects still.
Lines& TheLines() {
  static Lines& lines = []() -> Lines& {
    FrameLoop::At(Stage::Shutdown) += [] {
      TheLines().mesh = nullptr;
      TheLines().material = nullptr;
    };
    return *new Lines;
  }();
  return lines;
}

void DrawOver(Camera& camera) {
  Lines& lines = TheLines();
  // The mesh is null after the shut-down stage has let it go.
  if (lines.count == 0 || !lines.mesh) return;
  static const int kViewportPixels = PropertyId("_ViewportPixels");
  // Set anew before each draw, since cameras can have targets of different sizes.
  lines.properties.SetVector(kViewportPixels,
                             Vector4(camera.PixelWidth(), camera.PixelHeight(), 0, 0));
  Gpu::Draw({.mesh = *lines.mesh,
             .material = *lines.material,
             .properties = &lines.properties.Properties()});
}

void Forget() {
  Lines& lines = TheLines();
  lines.count = 0;
  MeshData& data = lines.mesh->ChangeInPlace();
  for (auto* channel : {&data.positions, &data.normals}) channel->clear();
  data.uv.clear();
  data.colors.clear();
  // The submesh itself stays and only its indices go, so the next line finds it ready.
  if (!data.submeshes.empty()) data.submeshes.front().clear();
}

}  // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color) {
  // Added at the first use, and so after the cameras' own drawing and the other listeners.
  [[maybe_unused]] static const bool kListening = [] {
    FrameDrawing::afterScene += DrawOver;
    FrameLoop::At(Stage::Drawing) += Forget;
    return true;
  }();
  Lines& lines = TheLines();
  MeshData& data = lines.mesh->ChangeInPlace();
  if (data.submeshes.empty()) data.submeshes.emplace_back();
  const auto first = static_cast<std::uint32_t>(data.positions.size());
  // Each corner carries its own end, the opposite end in the normals and a side in uv. Looking
  // from one end to the other reverses the direction, so side -1 at one end is the same flank as
  // side 1 at the other, and the four corners go round the quad in order.
  for (const auto& [end, other, side] : {std::tuple(from, to, -1.0F), std::tuple(from, to, 1.0F),
                                         std::tuple(to, from, -1.0F), std::tuple(to, from, 1.0F)}) {
    data.positions.push_back(end);
    data.normals.push_back(other);
    data.uv.emplace_back(side, 0);
    data.colors.push_back(color);
  }
  // Two triangles share the diagonal from corner 0 to corner 2. For the second line first is 4,
  // which gives 4, 5, 6 and 4, 6, 7.
  for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) {
    data.submeshes.front().push_back(first + corner);
  }
  ++lines.count;
}

std::size_t DebugLines::Count() { return TheLines().count; }

}  // namespace kv

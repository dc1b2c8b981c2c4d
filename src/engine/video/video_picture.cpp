/*
 * Works out where a movie's picture lands in a render texture and draws it there as one textured
 * quad. PlacePicture gives the rectangle, QuadOver turns it into a mesh whose vertex colours carry
 * the opacity, and Draw renders that mesh over black with the UI material. The mesh and the
 * properties live on between draws, so later pictures refill them.
 */
#include "engine/video/video_picture.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/graphics/gpu.h"

namespace kv {
namespace {

constexpr std::string_view kMaterial = "materials/ui";
const int kMainTex = PropertyId("_MainTex");

MeshData QuadOver(Rect area, float alpha) {
  const Vector2 low = area.Min();
  const Vector2 high = area.Max();
  MeshData quad;
  quad.positions = {{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}};
  quad.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  quad.colors.assign(4, Color(1, 1, 1, alpha));
  quad.submeshes = {{0, 1, 2, 0, 2, 3}};
  return quad;
}

}  // namespace

// Neither side of the picture may be 0, as both are divisors. A 200x100 picture in a 100x100
// target has wide = 0.5 and high = 1: FitInside gives 100x50 at (0, 25), FitOutside 200x100 at
// (-50, 0), where the target's edges crop both sides.
Rect PlacePicture(Vector2 picture, Vector2 target, VideoAspectRatio mode) {
  const float wide = target.x / picture.x;
  const float high = target.y / picture.y;
  Vector2 size = picture;
  switch (mode) {
    case VideoAspectRatio::NoScaling: break;
    case VideoAspectRatio::FitVertically: size = picture * high; break;
    case VideoAspectRatio::FitHorizontally: size = picture * wide; break;
    case VideoAspectRatio::FitInside: size = picture * std::min(wide, high); break;
    case VideoAspectRatio::FitOutside: size = picture * std::max(wide, high); break;
    case VideoAspectRatio::Stretch: size = target; break;
  }
  const Vector2 corner = (target - size) / 2.0F;
  return {corner.x, corner.y, size.x, size.y};
}

void PictureDrawing::Draw(const Texture& picture, const RenderTexture& target,
                          VideoAspectRatio mode, float alpha) {
  const Vector2 targetSize(target.Width(), target.Height());
  const Rect area = PlacePicture(Vector2(picture.Width(), picture.Height()), targetSize, mode);
  if (!mesh_) mesh_ = MakeCounted<Mesh>();
  mesh_->SetData(QuadOver(area, std::clamp(alpha, 0.F, 1.F)));
  properties_.Set(kMainTex, Handle<Texture>(const_cast<Texture*>(&picture)));

  Gpu::SetTarget(&target);
  Gpu::Clear(kBlack, /*depth=*/target.DepthBits() > 0);
  // One unit is one pixel here, so the rectangle needs no further scaling.
  Gpu::SetView({.worldToCamera = glm::scale(Matrix4(), {1, 1, -1}),
                .projection = glm::orthoRH_NO(0.0F, targetSize.x, 0.0F, targetSize.y, -1.0F, 1.0F),
                .position = {targetSize / 2.0F, -1}});
  const Handle<Material> material = Resources::Load<Material>(kMaterial);
  Gpu::Draw({.mesh = *mesh_, .material = *material, .properties = &properties_});
}

}  // namespace kv

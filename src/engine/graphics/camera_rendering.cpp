// One camera's pass over the scene: cull, list, draw.
#include "engine/graphics/camera.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/frame_drawing.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/exclusive_scope.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

void Clear(ClearFlags flags, Color background) {
  switch (flags) {
    case ClearFlags::Skybox:
    case ClearFlags::SolidColor: return Gpu::Clear(background, /*depth=*/true);
    case ClearFlags::Depth: return Gpu::Clear(std::nullopt, /*depth=*/true);
    case ClearFlags::Nothing: return;
  }
}

}  // namespace

// A listener may change anything, so nothing but the result of culling is carried past a notice.
void Camera::Render() {
  CallbackNesting::RequireRoom();
  const CallbackNesting nesting;
  const ExclusiveScope scope(rendering_, "a camera cannot be rendered from inside its own notices");

  onPreCull.Notify(*this);
  std::optional<View> view = DrawableView();
  if (!view) return;
  Cull(*view);

  onPreRender.Notify(*this);
  view = DrawableView();
  if (!view) return;
  ListDraws(*view);
  Draw();

  onPostRender.Notify(*this);
}

void Camera::Cull(const View& view) {
  visible_.clear();
  const Frustum frustum(view.projection * view.worldToCamera);
  for (Renderer* renderer : Renderer::AllEnabled()) {
    const bool inMask = (cullingMask >> renderer->GetSceneObject().Layer()) & 1;
    if (!inMask || !frustum.Intersects(renderer->WorldBounds())) continue;
    renderer->MarkSeen();
    visible_.push_back(renderer);
  }
  CullingGroup::TestFor(*this, frustum);
}

void Camera::ListDraws(const View& view) {
  draws_.Begin(view, orthographic);
  for (const Renderer* renderer : visible_) {
    if (renderer->IsActiveAndEnabled()) renderer->AddDraws(draws_);
  }
  Graphics::ListFor(*this, draws_);
}

void Camera::Draw() {
  PublishLighting();
  if (!targetTexture) FrameDrawing::NoteScreenDrawn();
  Gpu::SetTarget(targetTexture.Get());
  Clear(clearFlags, backgroundColor);
  draws_.Submit();
  FrameDrawing::afterScene.Notify(*this);
}

}  // namespace kv

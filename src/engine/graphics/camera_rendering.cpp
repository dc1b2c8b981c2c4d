// One camera's pass over the scene: cull, list, draw.
#include "engine/graphics/camera.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/frame_drawing.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/image_step.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/skybox.h"
#include "engine/graphics/temporary_render_textures.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/exclusive_scope.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

constexpr int kImageDepthBits = 24;

// For a sky this clears like a solid colour; the sky itself is among the draws that ListDraws
// gathers.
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
  // The notice may have moved the camera or changed its settings, so the draws get a fresh view,
  // while visible_ still comes from the earlier one. If there is no view any more, the pass ends
  // without onPostRender.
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
    // Each layer is one bit of the mask: a mask of 32 shows layer 5 alone, since 32 >> 5 is 1.
    const bool inMask = (cullingMask >> renderer->GetSceneObject().Layer()) & 1;
    if (!inMask || !frustum.Intersects(renderer->WorldBounds())) continue;
    renderer->MarkSeen();
    visible_.push_back(renderer);
  }
  // Done before onPreRender, so its listeners can already read this pass's visibility and bands.
  CullingGroup::TestFor(*this, frustum);
}

void Camera::ListDraws(const View& view) {
  draws_.Begin(view, orthographic);
  if (clearFlags == ClearFlags::Skybox) ListSky(*this, view, draws_);
  for (const Renderer* renderer : visible_) {
    // A renderer can have been disabled by a listener since it was culled.
    if (renderer->IsActiveAndEnabled()) renderer->AddDraws(draws_);
  }
  Graphics::ListFor(*this, draws_);
}

// With image steps the scene goes into a temporary texture, which the steps pass on to the target.
void Camera::Draw() {
  PublishLighting();
  // Read once, so the last image step writes to the target this pass began with, even if an
  // earlier step sets another.
  const Handle<RenderTexture> target = targetTexture;
  if (!target) FrameDrawing::NoteScreenDrawn();
  // The steps are gathered as handles before any runs, because a step's own code may change the
  // object's components.
  imageSteps_.clear();
  for (Component* component : GetSceneObject().Components()) {
    auto* step = As<ImageStep>(component);
    if (step && step->IsActiveAndEnabled()) imageSteps_.emplace_back(step);
  }
  if (imageSteps_.empty()) return DrawScene(target.Get());

  Handle<RenderTexture> image =
      TemporaryRenderTextures::Get(PixelWidth(), PixelHeight(), kImageDepthBits);
  // What a camera that keeps the colours draws over is its own business: it starts clear.
  Gpu::SetTarget(image.Get());
  Gpu::Clear(Color{}, true);
  DrawScene(image.Get());
  // With two steps the scene is in A, the first step draws A into B and A is released, then the
  // second draws B into the target and B is released. The target itself is never released here, as
  // the loop ends once it becomes the image.
  for (std::size_t i = 0; i < imageSteps_.size(); ++i) {
    const bool last = i + 1 == imageSteps_.size();
    const Handle<RenderTexture> next =
        last ? target : TemporaryRenderTextures::Get(image->Width(), image->Height(), 0);
    if (ImageStep* step = imageSteps_[i].Get()) {
      Guarded([&] { step->OnRenderImage(*image, next.Get()); });
    }
    TemporaryRenderTextures::Release(image.Get());
    image = next;
  }
}

void Camera::DrawScene(const RenderTexture* target) {
  Gpu::SetTarget(target);
  Clear(clearFlags, backgroundColor);
  if (commandBuffers_.empty()) {
    draws_.Submit();
  } else {
    draws_.Submit([this] { RunCommandBuffers(CameraEvent::AfterForwardOpaque); });
  }
  // Told before the image steps run, so what listeners draw here passes through those steps too.
  FrameDrawing::afterScene.Notify(*this);
}

void Camera::RunCommandBuffers(CameraEvent event) const {
  for (const auto& [at, buffer] : commandBuffers_) {
    if (at == event) buffer->Run();
  }
}

}  // namespace kv

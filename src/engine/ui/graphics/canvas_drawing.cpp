/*
 * Hooks the canvases into the frame's drawing, once after a camera's scene and once for the
 * overlays. Both passes walk the canvases by sorting order and skip the empty ones and those that
 * belong to the other pass or another camera.
 */
#include "engine/ui/graphics/canvas_drawing.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/device/screen.h"
#include "engine/graphics/frame_drawing.h"
#include "engine/ui/graphics/canvas.h"

namespace kv {
namespace {

constexpr float kOverlayDepth = 10'000;  // pixels before and behind the screen

void DrawCameraCanvases(const Camera& camera) {
  for (Canvas* canvas : Canvas::AllInOrder()) {
    if (canvas->EventCamera() != &camera || canvas->Batches().IsEmpty()) continue;
    Gpu::SetView({camera.WorldToCameraMatrix(), camera.ProjectionMatrix(),
                  camera.GetTransform().Position()});
    canvas->Batches().Draw();
  }
}

void DrawOverlays() {
  bool begun = false;
  for (Canvas* canvas : Canvas::AllInOrder()) {
    if (canvas->EventCamera() || canvas->Batches().IsEmpty()) continue;
    // Waits for the first overlay with something to draw; without one, target and depth stay
    // untouched.
    if (!std::exchange(begun, true)) BeginOverlay();
    canvas->Batches().Draw();
  }
}

[[maybe_unused]] const bool kJoinedDrawing = [] {
  FrameDrawing::afterScene += DrawCameraCanvases;
  FrameDrawing::overlays += DrawOverlays;
  return true;
}();

}  // namespace

View OverlayView() {
  const Vector2 size(Screen::Width(), Screen::Height());
  // The projection looks along negative z, so the flip puts greater z farther away: 10 becomes
  // -10, ten units ahead.
  return {.worldToCamera = glm::scale(Matrix4(), {1, 1, -1}),
          .projection = glm::orthoRH_NO(0.0F, size.x, 0.0F, size.y, -kOverlayDepth, kOverlayDepth),
          .position = {size / 2.0F, -kOverlayDepth}};
}

void BeginOverlay() {
  Gpu::SetTarget(nullptr);
  Gpu::Clear(std::nullopt, /*depth=*/true);
  Gpu::SetView(OverlayView());
}

}  // namespace kv

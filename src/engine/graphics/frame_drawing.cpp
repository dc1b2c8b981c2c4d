/*
 * Runs the cameras, each guarded, when the frame loop reaches its drawing stage, then blacks out
 * the screen if nobody noted a drawing on it in this frame, and notifies the overlays last. The
 * frame number kept by NoteScreenDrawn decides on the blackout.
 */
#include "engine/graphics/frame_drawing.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/device/gl_context.h"
#include "engine/graphics/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

std::optional<std::int64_t> lastFrameOnScreen;

// A copy, since notices may enable and disable cameras. The older of two at one depth goes first.
std::span<Camera* const> CamerasByDepth() {
  static std::vector<Camera*> cameras;
  cameras.clear();
  for (Camera* camera : Camera::AllEnabled()) {
    // NaN compares false with every number, which would break the ordering that the sort relies
    // on.
    if (!std::isnan(camera->depth)) cameras.push_back(camera);
  }
  std::ranges::sort(cameras, {}, [](const Camera* camera) {
    return std::pair(camera->depth, camera->InstanceId());
  });
  return cameras;
}

void DrawFrame() {
  for (Camera* camera : CamerasByDepth()) {
    if (camera->IsActiveAndEnabled()) Guarded([&] { camera->Render(); });
  }
  // An empty optional equals no number, so the screen is also blacked out before the first note.
  if (lastFrameOnScreen != Time::FrameCount()) FrameDrawing::BlackOutScreen();
  FrameDrawing::overlays.Notify();
}

[[maybe_unused]] const Action& kDrawingStage = FrameLoop::At(Stage::Drawing) += DrawFrame;

}  // namespace

void FrameDrawing::BlackOutScreen() {
  if (!GlContext::Exists()) return;
  Gpu::SetTarget(nullptr);
  Gpu::Clear(kBlack, /*depth=*/false);
}

void FrameDrawing::NoteScreenDrawn() { lastFrameOnScreen = Time::FrameCount(); }

}  // namespace kv

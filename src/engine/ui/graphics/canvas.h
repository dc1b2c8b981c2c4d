// The root of a user interface: it fills the screen and draws the graphics below it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/ui/graphics/canvas_batches.h"
#include "engine/ui/layout/ui_behaviour.h"

namespace kv {

class CanvasRenderer;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// Overlays are drawn after all cameras, by rising sorting order. An overlay's world space is the
// screen in pixels. A canvas below another keeps its own rectangle and draws its part of the
// hierarchy by its own sorting order.
class Canvas : public UIBehaviour {
  KV_TYPE(UIBehaviour)

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Handle<Camera> worldCamera;  // without one, the camera mode draws as an overlay
  float planeDistance = 100;
  int sortingOrder = 0;

  // Pixels for each unit; the outermost canvas decides.
  float ScaleFactor() const;
  void SetScaleFactor(float scaleFactor);
  // The camera through which it is seen; null for an overlay.
  Camera* EventCamera() const;

  // The enabled renderers below it, back to front; good until the hierarchy changes.
  std::span<CanvasRenderer* const> Renderers();

  // Rebuilds now what is marked dirty, as every frame does before drawing.
  static void ForceUpdateCanvases();

  // The enabled ones, by rising sorting order; good until the next call.
  static std::span<Canvas* const> AllInOrder();
  CanvasBatches& Batches() { return batches_; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  const Canvas& Outermost() const;
  void FitToScreen();
  void ListRenderers(const Transform& transform);

  float scaleFactor_ = 1;
  float fittedFactor_ = 1;
  ListPlace place_;
  std::vector<CanvasRenderer*> renderers_;
  std::uint64_t listedVersion_ = 0;
  CanvasBatches batches_;
};

}  // namespace kv

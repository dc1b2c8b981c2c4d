/*
 * Fits the outermost canvases to the screen or a camera and keeps the enabled ones ready to draw.
 * ForceUpdateCanvases runs three steps whose order matters: fitting may mark graphics dirty, the
 * rebuild hands new meshes to their renderers, and the batches then take those meshes up. A list
 * shared by all canvases, joined in OnEnable and left in OnDisable, feeds these steps and the
 * drawing order. Scale and camera are asked of the outermost canvas, so nested ones follow it.
 */
#include "engine/ui/graphics/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/describe.h"
#include "engine/device/screen.h"
#include "engine/scene/exclusive_scope.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/canvas_scaler.h"
#include "engine/ui/graphics/graphic.h"

namespace kv {
namespace {

// A factor of zero would make FitToScreen divide the screen's size by zero.
constexpr float kLeastFactor = 0.01F;
constexpr float kGreatestFactor = 100;

OrderedList<Canvas>& EnabledCanvases() {
  static auto& canvases = *new OrderedList<Canvas>;  // canvases may outlive static objects
  return canvases;
}

// World units for each pixel, on a plane at that distance.
float PixelSizeAt(const Camera& camera, float distance) {
  // At 90 degrees and distance 100 half the height is 100, so 1000 pixels give 0.2 units each.
  const float halfHeight = camera.orthographic
                               ? camera.orthographicSize
                               : distance * std::tan(camera.fieldOfView * kDegToRad / 2);
  return 2 * halfHeight / static_cast<float>(camera.PixelHeight());
}

[[maybe_unused]] const Action& kLayoutStage = FrameLoop::At(Stage::Layout) +=
    Canvas::ForceUpdateCanvases;

}  // namespace

const Type Canvas::kType = Describe<Canvas>("Engine.Canvas")
                               .Field<&Canvas::renderMode>("renderMode")
                               .Field<&Canvas::worldCamera>("worldCamera")
                               .Field<&Canvas::planeDistance>("planeDistance")
                               .Field<&Canvas::sortingOrder>("sortingOrder")
                               .Field<&Canvas::scaleFactor_>("scaleFactor");

void Canvas::OnEnable() {
  EnabledCanvases().Append(*this, place_);
  RectTransform::NoteOrderChange();
  FitToScreen();
}

void Canvas::OnDisable() {
  EnabledCanvases().Remove(place_);
  RectTransform::NoteOrderChange();
}

std::span<Canvas* const> Canvas::AllInOrder() {
  static std::vector<Canvas*> canvases;
  const auto enabled = EnabledCanvases().Items();
  canvases.assign(enabled.begin(), enabled.end());
  std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
    // The instance id settles equal sorting orders, since the sort itself is not stable.
    return std::pair(canvas->sortingOrder, canvas->InstanceId());
  });
  return canvases;
}

const Canvas& Canvas::Outermost() const {
  const Transform* parent = GetTransform().Parent();
  // The search starts at the parent, so a canvas cannot find itself.
  const Canvas* above = parent ? parent->GetSceneObject().GetComponentInParent<Canvas>() : nullptr;
  return above ? above->Outermost() : *this;
}

float Canvas::ScaleFactor() const {
  const Canvas& root = Outermost();
  const auto* scaler = root.GetSceneObject().GetComponent<CanvasScaler>();
  const float factor =
      scaler && scaler->IsEnabled() ? scaler->FactorForScreen() : root.scaleFactor_;
  // Clamp would let a value that is not a number through, hence the separate test.
  return std::isnan(factor) ? 1 : std::clamp(factor, kLeastFactor, kGreatestFactor);
}

void Canvas::SetScaleFactor(float scaleFactor) {
  scaleFactor_ = scaleFactor;
  FitToScreen();
}

Camera* Canvas::EventCamera() const {
  const Canvas& root = Outermost();
  return root.renderMode == RenderMode::ScreenSpaceCamera ? root.worldCamera.Get() : nullptr;
}

void Canvas::FitToScreen() {
  if (&Outermost() != this) return;
  const float factor = ScaleFactor();
  const Camera* camera = EventCamera();
  const Vector2 pixels = camera ? Vector2(camera->PixelWidth(), camera->PixelHeight())
                                : Vector2(Screen::Width(), Screen::Height());
  RectTransform& rectangle = GetRectTransform();
  rectangle.SetPivot({0.5F, 0.5F});
  // With 1920 by 1080 pixels and a factor of 1.5 this is 1280 by 720 units, which the local scale
  // brings back to the full screen.
  rectangle.SetSizeDelta(pixels / factor);
  if (camera) {
    const Transform& eye = camera->GetTransform();
    rectangle.SetPosition(eye.Position() + eye.Forward() * planeDistance);
    rectangle.SetRotation(eye.Rotation());
    // A unit has to cover `factor` pixels on the plane: at 0.2 world units a pixel, a factor of 2
    // gives a scale of 0.4.
    rectangle.SetLocalScale(Vector3(factor * PixelSizeAt(*camera, planeDistance)));
  } else {
    // The pivot is the middle, so the lower left corner lands on the origin.
    rectangle.SetPosition({pixels / 2.0F, 0});
    rectangle.SetRotation({});
    rectangle.SetLocalScale(Vector3(factor));
  }

  // Text is laid out in pixels.
  if (std::exchange(fittedFactor_, factor) == factor) return;
  for (Graphic* graphic : GetSceneObject().GetComponentsInChildren<Graphic>()) {
    graphic->SetVerticesDirty();
  }
}

std::span<CanvasRenderer* const> Canvas::Renderers() {
  // Lists again only if the order version has moved since the last listing. The batches were
  // merged from the old list, so they go stale with it.
  if (std::exchange(listedVersion_, RectTransform::OrderVersion()) !=
      RectTransform::OrderVersion()) {
    renderers_.clear();
    ListRenderers(GetTransform());
    batches_.MarkStale();
  }
  return renderers_;
}

void Canvas::ListRenderers(const Transform& transform) {
  auto* renderer = transform.GetSceneObject().GetComponent<CanvasRenderer>();
  if (renderer && renderer->IsActiveAndEnabled()) renderers_.push_back(renderer);
  for (const Transform* child : transform.Children()) {
    const SceneObject& object = child->GetSceneObject();
    // A child with a canvas is left out with all below it, even while that canvas is disabled.
    if (object.IsActiveSelf() && !object.GetComponent<Canvas>()) ListRenderers(*child);
  }
}

void Canvas::ForceUpdateCanvases() {
  static bool updating = false;
  const ExclusiveScope scope(updating, "canvases cannot be updated from inside their rebuild");
  // By index, since a graphic that is told of its new size may switch a canvas on or off.
  for (std::size_t i = 0; i < EnabledCanvases().Size(); ++i)
    EnabledCanvases().Items()[i]->FitToScreen();
  CanvasRebuild::Run();
  for (Canvas* canvas : EnabledCanvases().Items()) canvas->batches_.Update(*canvas);
}

}  // namespace kv

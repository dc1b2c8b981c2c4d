/*
 * Places and sizes each rectangle from its parent's, and turns screen points into points on it. A
 * setter stores its value through Change, which calls Arrange; that works out the local position
 * and the rectangle, tells the object's active UI components, and goes on to the child rectangles.
 * OnPlaced goes the other way and takes the anchored position from the local one.
 */
#include "engine/ui/layout/rect_transform.h"

#include <cmath>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/layout/ui_behaviour.h"

namespace kv {
namespace {

// Under anything but a rectangle, the anchors all fall on the parent's origin.
Rect RectOf(const Transform* transform) {
  const auto* rectangle = As<RectTransform>(const_cast<Transform*>(transform));
  return rectangle ? rectangle->GetRect() : Rect();
}

}  // namespace

const Type RectTransform::kType = Describe<RectTransform>("Engine.RectTransform")
                                      .Field<&RectTransform::anchorMin_>("anchorMin")
                                      .Field<&RectTransform::anchorMax_>("anchorMax")
                                      .Field<&RectTransform::pivot_>("pivot")
                                      .Field<&RectTransform::anchoredPosition_>("anchoredPosition")
                                      .Field<&RectTransform::sizeDelta_>("sizeDelta");

// GetRectTransform casts without a check, and so relies on this requirement.
const Type UIBehaviour::kType =
    Describe<UIBehaviour>("Engine.UI.UIBehaviour").Needs<RectTransform>();

void RectTransform::SetAnchorMin(Vector2 anchor) { Change(anchorMin_, anchor); }
void RectTransform::SetAnchorMax(Vector2 anchor) { Change(anchorMax_, anchor); }
void RectTransform::SetPivot(Vector2 pivot) { Change(pivot_, pivot); }
void RectTransform::SetAnchoredPosition(Vector2 position) { Change(anchoredPosition_, position); }
void RectTransform::SetSizeDelta(Vector2 size) { Change(sizeDelta_, size); }

Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vector2 RectTransform::OffsetMax() const { return OffsetMin() + sizeDelta_; }
void RectTransform::SetOffsetMin(Vector2 offset) { MoveCorners(offset - OffsetMin(), {}); }
void RectTransform::SetOffsetMax(Vector2 offset) { MoveCorners({}, offset - OffsetMax()); }

// Moves the lower corner by minBy and the upper by maxBy. On one axis with pivot 0.5, position 0
// and size 100, the corners lie at -50 and 50. SetOffsetMin(-70) gives minBy -20, so the size
// becomes 120 and the position -10: the corners are then at -70 and 50.
void RectTransform::MoveCorners(Vector2 minBy, Vector2 maxBy) {
  SetSizeDelta(sizeDelta_ + maxBy - minBy);
  SetAnchoredPosition(anchoredPosition_ + glm::mix(minBy, maxBy, pivot_));
}

// A value that is not finite is refused and the old one kept, since it would spread to every
// rectangle below.
void RectTransform::Change(Vector2& member, Vector2 value) {
  if (!IsFinite(Vector3(value, 0))) {
    Log::Error("a measure given to '{}' is not finite", Name());
  } else if (std::exchange(member, value) != value) {
    Arrange();
  }
}

Vector2 RectTransform::AnchorPointIn(Rect parent) const {
  return parent.Min() + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::OnPlaced(const Transform* parent) {
  // The inverse of the sum in Arrange, so that a local position and an anchored one describe the
  // same place.
  anchoredPosition_ = Vector2(LocalPosition()) - AnchorPointIn(RectOf(parent));
}

void RectTransform::OnParentChanged() {
  NoteOrderChange();
  Arrange();
}

void RectTransform::Arrange() {
  const Rect parent = RectOf(Parent());
  const Vector2 anchored = anchoredPosition_;
  SetLocalPosition({AnchorPointIn(parent) + anchored, LocalPosition().z});
  anchoredPosition_ = anchored;  // as it was given, without the rounding of there and back

  // With a parent 200 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 180. Where the
  // anchors coincide, sizeDelta alone is the size.
  const Vector2 size = parent.Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
  const Rect rect{-size.x * pivot_.x, -size.y * pivot_.y, size.x, size.y};
  // Children take only the rectangle from here, so an unchanged one ends the descent.
  if (std::exchange(rect_, rect) == rect) return;

  // By index, since whoever is told may add to either list.
  const SceneObject& object = GetSceneObject();
  for (std::size_t i = 0; i < object.Components().size(); ++i) {
    auto* element = As<UIBehaviour>(object.Components()[i]);
    if (element && element->IsActiveAndEnabled()) element->OnRectChanged();
  }
  for (int i = 0; i < ChildCount(); ++i) {
    if (auto* child = As<RectTransform>(&GetChild(i))) child->Arrange();
  }
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint,
                                                    const Camera* camera) const {
  const Ray ray = camera ? camera->ScreenPointToRay(screenPoint) : Ray{{screenPoint, 0}, kForward};
  const Vector3 normal = Forward();
  const float distance =
      glm::dot(Position() - ray.origin, normal) / glm::dot(ray.direction, normal);
  // A ray along the plane divides by zero, which gives an infinity or NaN. Only a camera has a
  // behind; an overlay's plane may lie on either side of z 0.
  if (!std::isfinite(distance) || (camera && distance < 0)) return std::nullopt;
  // Scaled to nothing, it would take every point for its own origin.
  if (LossyScale().x == 0 || LossyScale().y == 0) return std::nullopt;
  return Vector2(InverseTransformPoint(ray.GetPoint(distance)));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const {
  const auto local = ScreenToLocal(screenPoint, camera);
  return local && rect_.Contains(*local);
}

}  // namespace kv

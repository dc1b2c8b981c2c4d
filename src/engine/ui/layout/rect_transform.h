// The transform of a user-interface element: a rectangle, anchored in its parent's.
#pragma once

#include <optional>

#include "engine/base/rect.h"
#include "engine/scene/transform.h"

namespace kv {

class Camera;

// Its local position is where its pivot lies. It follows its parent's size at once.
class RectTransform : public Transform {
  KV_TYPE(Transform)

 public:
  Vector2 AnchorMin() const;  // as shares of the parent's rectangle; the middle at first
  Vector2 AnchorMax() const;
  Vector2 Pivot() const;
  Vector2 AnchoredPosition() const;
  Vector2 SizeDelta() const;  // the size beyond the anchors' span; 100 by 100 at first
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetPivot(Vector2 pivot);
  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 size);
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);

  Rect GetRect() const;  // in its own space

  // Where a screen point falls on its plane, in its own space; none when the view runs along the
  // plane. The camera is its canvas's, and null for an overlay.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
};

}  // namespace kv

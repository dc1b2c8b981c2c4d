// The transform of a user-interface element: a rectangle, anchored in its parent's.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/rect.h"
#include "engine/scene/transform.h"

namespace kv {

class Camera;

// Its local position is where its pivot lies. It follows its parent's size at once.
class RectTransform : public Transform {
  KV_TYPE(Transform)

 public:
  Vector2 AnchorMin() const {
    return anchorMin_;
  }  // as shares of the parent's rectangle; the middle at first
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  Vector2 SizeDelta() const {
    return sizeDelta_;
  }  // the size beyond the anchors' span; 100 by 100 at first
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetAnchorMin(Vector2 anchor);
  void SetAnchorMax(Vector2 anchor);
  void SetPivot(Vector2 pivot);
  void SetAnchoredPosition(Vector2 position);
  void SetSizeDelta(Vector2 size);
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);

  Rect GetRect() const { return rect_; }  // in its own space

  // Where a screen point falls on its plane, in its own space; none when the view runs along the
  // plane. The camera is its canvas's, and null for an overlay.
  std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera) const;
  bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;

  // Rises whenever the order in which elements are drawn may have changed.
  static std::uint64_t OrderVersion() { return orderVersion_; }
  static void NoteOrderChange() { ++orderVersion_; }

 private:
  void OnPlaced(const Transform* parent) override;
  void OnBuilt() override { Arrange(); }
  void OnParentChanged() override;
  void OnChildrenChanged() override { NoteOrderChange(); }

  void Change(Vector2& member, Vector2 value);
  void MoveCorners(Vector2 minBy, Vector2 maxBy);
  Vector2 AnchorPointIn(Rect parent) const;
  void Arrange();

  static inline std::uint64_t orderVersion_ = 1;

  Vector2 anchorMin_{0.5F, 0.5F};
  Vector2 anchorMax_{0.5F, 0.5F};
  Vector2 pivot_{0.5F, 0.5F};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Rect rect_;
};

}  // namespace kv

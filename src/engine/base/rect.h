// An upright rectangle in the plane.
#pragma once

#include "engine/base/math.h"

namespace kv {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return Min() + Size() / 2.0F; }
  // The lower and the left edge count as inside.
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;
};

template <>
constexpr std::string_view ValueTypeName<Rect>() {
  return "Engine.Rect";
}

}  // namespace kv

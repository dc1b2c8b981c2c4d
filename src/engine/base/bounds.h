// A box along the axes.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace kv {

struct Bounds {
  Vector3 center;
  Vector3 extents;  // half the size

  static Bounds Around(std::span<const Vector3> points);  // all zero for no points

  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }
  Vector3 Size() const { return extents * 2.0F; }
  // The smallest box around this one after the matrix has moved it.
  Bounds Transformed(const Matrix4& matrix) const;
};

template <>
constexpr std::string_view ValueTypeName<Bounds>() {
  return "Engine.Bounds";
}

}  // namespace kv

// A half-line.
#pragma once

#include "engine/base/math.h"

namespace kv {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // of length 1

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

template <>
constexpr std::string_view ValueTypeName<Ray>() {
  return "Engine.Ray";
}

}  // namespace kv

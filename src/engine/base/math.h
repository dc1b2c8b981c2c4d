// Vectors, rotations and colours. Space is left-handed: x right, y up, z forward. Angles are in
// degrees, and Euler angles apply z, then x, then y.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/base/type.h"

namespace kv {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // default-constructed, it is the identity
using Matrix4 = glm::mat4;     // likewise

struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};

inline constexpr float kDegToRad = 0.017453292F;
inline constexpr float kRadToDeg = 57.29578F;

// A vector no longer than 0.00001 has no direction, and gives zero.
Vector2 Normalized(Vector2 v);
Vector3 Normalized(Vector3 v);
Vector4 Normalized(Vector4 v);
// Unsigned, 0 to 180; 0 when either vector is zero.
float Angle(Vector3 a, Vector3 b);
float Angle(Quaternion a, Quaternion b);

Quaternion FromEuler(Vector3 angles);
Vector3 ToEuler(Quaternion rotation);  // each from 0 up to, not including, 360
Quaternion AngleAxis(float angle, Vector3 axis);
// The identity when forward is zero; any roll when it is parallel to up.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);

bool IsFinite(Vector3 v);
bool IsFinite(Quaternion q);

inline Vector4 ToVector(Color c) { return {c.r, c.g, c.b, c.a}; }
inline Color ToColor(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
// As a mesh stores colours: each channel clamped to 0 to 1, in whole steps of 1/255.
inline Color To8Bit(Color c) {
  return ToColor(glm::round(glm::clamp(ToVector(c), 0.0F, 1.0F) * 255.0F) / 255.0F);
}

// clang-format off
template <> constexpr std::string_view ValueTypeName<Vector2>() { return "Engine.Vector2"; }
template <> constexpr std::string_view ValueTypeName<Vector3>() { return "Engine.Vector3"; }
template <> constexpr std::string_view ValueTypeName<Vector4>() { return "Engine.Vector4"; }
template <> constexpr std::string_view ValueTypeName<Quaternion>() { return "Engine.Quaternion"; }
template <> constexpr std::string_view ValueTypeName<Matrix4>() { return "Engine.Matrix4"; }
template <> constexpr std::string_view ValueTypeName<Color>() { return "Engine.Color"; }
// clang-format on

}  // namespace kv

// What vectors, quaternions and colours have in common: each is a short row of numbers.
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "bindings/equality.h"
#include "engine/base/error.h"
#include "engine/base/math.h"
#include "script/class.h"

namespace kv::numbers {

// The numbers in the order in which scripts see them, and the way back.
template <int N>
glm::vec<N, float> RowOf(glm::vec<N, float> v) {
  return v;
}
inline Vector4 RowOf(Color c) { return ToVector(c); }
// The order x, y, z, w is written out, so scripts see it whatever order glm stores the numbers in.
inline Vector4 RowOf(Quaternion q) { return {q.x, q.y, q.z, q.w}; }

// The caller names T, while N is deduced from the row.
template <class T, int N>
T FromRow(glm::vec<N, float> row) {
  if constexpr (std::same_as<T, Color>) {
    return ToColor(row);
  } else if constexpr (std::same_as<T, Quaternion>) {
    // The constructor takes w first, although w is last in the row: the row (0, 0, 0, 1) becomes
    // the identity.
    return Quaternion(row.w, row.x, row.y, row.z);
  } else {
    return row;
  }
}

template <class T, class... Floats>
T Make(Floats... values) {
  // The number of arguments sets the length of the row, so three floats make a glm::vec<3, float>.
  // It has to be the length that T needs.
  return FromRow<T>(glm::vec<sizeof...(Floats), float>(values...));
}

template <class T, class... Floats>
void Set(T& self, Floats... values) {
  self = Make<T>(values...);
}

// Returns a reference into row, so it is valid only as long as that row. GetItem and SetItem each
// pass a local copy.
template <int N>
float& At(glm::vec<N, float>& row, int index) {
  // Checked here because glm's own operator[] does not throw. For a row of three, index 3 throws
  // "index 3 is not from 0 to 2".
  if (index < 0 || index >= N) {
    throw Error(ErrorKind::OutOfRange, "index {} is not from 0 to {}", index, N - 1);
  }
  return row[index];
}

template <class T>
float GetItem(T self, int index) {
  auto row = RowOf(self);
  return At(row, index);
}

template <class T>
void SetItem(T& self, int index, float value) {
  auto row = RowOf(self);
  At(row, index) = value;
  // RowOf gave a copy, so the new number reaches self only through this assignment. A bad index
  // has thrown by now and leaves self unchanged.
  self = FromRow<T>(row);
}

template <class T>
std::string ToString(T self) {
  const auto row = RowOf(self);
  // The first number is written ahead of the loop so that commas come only between numbers.
  std::string text = fmt::format("({}", row[0]);
  for (int i = 1; i < row.length(); ++i) text += fmt::format(", {}", row[i]);
  return text + ')';
}

template <class T>
T Sum(T a, T b) {
  return FromRow<T>(RowOf(a) + RowOf(b));
}

template <class T>
T Difference(T a, T b) {
  return FromRow<T>(RowOf(a) - RowOf(b));
}

template <class T>
T Product(T a, T b) {
  // glm multiplies vectors component by component: (1, 2) times (3, 4) is (3, 8), not a dot
  // product.
  return FromRow<T>(RowOf(a) * RowOf(b));
}

template <class T>
T Scaled(T value, float factor) {
  return FromRow<T>(RowOf(value) * factor);
}

template <class T>
T ScaledFromLeft(float factor, T value) {
  return Scaled(value, factor);
}

template <class T>
T Divided(T value, float divisor) {
  // A zero divisor does not throw; under IEEE rules the row then holds infinities, or NaN for 0 /
  // 0.
  return FromRow<T>(RowOf(value) / divisor);
}

template <class T>
T Lerp(T from, T to, float t) {
  // Clamping t keeps the result between the two ends: t = 1.5 counts as 1 and gives the end value
  // instead of overshooting it.
  return FromRow<T>(glm::mix(RowOf(from), RowOf(to), std::clamp(t, 0.0F, 1.0F)));
}

// The indexer, which counts from 0, the text form and exact equality.
template <class T>
void BindRow(script::Class<T>& type) {
  type.template GetItem<&GetItem<T>>();
  type.template SetItem<&SetItem<T>>();
  type.template Method<&ToString<T>>("ToString");
  BindEquality<T>(type);
}

// Arithmetic number by number.
template <class T>
void BindArithmetic(script::Class<T>& type) {
  type.template Static<&Lerp<T>>("Lerp");
  type.template Operator<&Sum<T>>("op_Addition");
  type.template Operator<&Difference<T>>("op_Subtraction");
  // Value times number, number times value and value times value are overloads of one script
  // operator, told apart by their argument types.
  type.template Operator<&Scaled<T>, &ScaledFromLeft<T>, &Product<T>>("op_Multiply");
  type.template Operator<&Divided<T>>("op_Division");
}

}  // namespace kv::numbers

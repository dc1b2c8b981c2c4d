/*
 * Keys are checked and sorted once, in the constructor that loading from JSON also uses, so that
 * evaluation can find the two keys around a time by binary search and blend them with a cubic
 * Hermite spline.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/spline.hpp>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"

namespace kv {
namespace {

bool IsSound(const CurveKey& key) {
  return std::isfinite(key.time) && IsFinite(Vector3(key.value, key.inTangent, key.outTangent));
}

float Interpolate(const CurveKey& from, const CurveKey& to, float time) {
  // The spline runs from 0 to 1, so slopes per unit of time are scaled by the span: a slope of 0.5
  // between times 2 and 6 becomes 2. Evaluate passes only pairs where `to` is later than `from`,
  // so the span is not zero.
  const float span = to.time - from.time;
  return glm::hermite(glm::vec1(from.value), glm::vec1(from.outTangent * span), glm::vec1(to.value),
                      glm::vec1(to.inTangent * span), (time - from.time) / span)
      .x;
}

}  // namespace

const Type CurveKey::kType = Describe<CurveKey>("Engine.CurveKey")
                                 .Field<&CurveKey::time>("time")
                                 .Field<&CurveKey::value>("value")
                                 .Field<&CurveKey::inTangent>("inTangent")
                                 .Field<&CurveKey::outTangent>("outTangent");

Curve::Curve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  if (!std::ranges::all_of(keys_, IsSound)) {
    throw Error(ErrorKind::Argument, "the keys of a curve must be finite");
  }
  // Stable, so keys at one time keep the order they were given in, which decides the two sides of
  // a jump.
  std::ranges::stable_sort(keys_, {}, &CurveKey::time);
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // The first key strictly later than the time. With keys at 0, 1, 1 and 3, time 1 finds the key
  // at 3 and starts from the second key at 1.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &CurveKey::time);
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  return Interpolate(*std::prev(next), *next, time);
}

void LoadValue(Curve& value, const Json& json, const Linker& linker) {
  std::vector<CurveKey> keys;
  LoadValue(keys, json, linker);
  value = Curve(std::move(keys));
}

}  // namespace kv

// A value that changes over time, drawn through keys.
#pragma once

#include <vector>

#include "engine/base/type.h"

namespace kv {

// The tangents are the slopes, in value per unit of time, at which the curve arrives and leaves.
struct CurveKey {
  static const Type kType;

  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

// Cubic between two keys, and level before the first and after the last. Two keys at one time make
// a jump. A curve without keys is 0 throughout.
class Curve {
 public:
  Curve() = default;
  // The keys may come in any order; one with a number that is not finite throws.
  explicit Curve(std::vector<CurveKey> keys);

  float Evaluate(float time) const;
  const std::vector<CurveKey>& Keys() const { return keys_; }  // by rising time

 private:
  std::vector<CurveKey> keys_;
};

void LoadValue(Curve& value, const Json& json, const Linker& linker);  // an array of keys

template <>
constexpr std::string_view ValueTypeName<Curve>() {
  return "Engine.Curve";
}

}  // namespace kv

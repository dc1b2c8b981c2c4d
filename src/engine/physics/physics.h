// Questions about the colliders of the scene. They see a transform moved earlier in the same frame.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/collider.h"

namespace kv {

struct RaycastHit {
  Handle<Collider> collider;
  Vector3 point;
  Vector3 normal;
  float distance = 0;
};

template <>
constexpr std::string_view ValueTypeName<RaycastHit>() {
  return "Engine.RaycastHit";
}

// A mask has one bit for each layer. A direction may have any length; a zero or non-finite one hits
// nothing. A cast does not hit the collider that it starts in. Triggers are hit like other
// colliders.
class Physics {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  static constexpr int kDefaultMask = ~(1 << 2);  // all but "Ignore Raycast"

  // The nearest hit; these allocate nothing.
  static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                           float maxDistance = kUnlimited, int mask = kDefaultMask);
  static std::optional<RaycastHit> Linecast(Vector3 from, Vector3 to, int mask = kDefaultMask);
  // One hit for each collider, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                            float maxDistance = kUnlimited,
                                            int mask = kDefaultMask);

  // Whether any collider touches the shape. A capsule is given by the centres of its two ends.
  static bool CheckSphere(Vector3 center, float radius, int mask = kDefaultMask);
  static bool CheckCapsule(Vector3 start, Vector3 end, float radius, int mask = kDefaultMask);
};

}  // namespace kv

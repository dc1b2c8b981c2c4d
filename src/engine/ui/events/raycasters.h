// What makes graphics and colliders reachable by pointers.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/events/event_data.h"

namespace kv {

class Raycaster : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Replaces the results by the hits of every enabled raycaster, front-most first.
  static void CastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);

 protected:
  // The greater lies in front; the members count in this order.
  struct Rank {
    bool overlay = false;
    float cameraDepth = 0;
    int sortingOrder = 0;
    float nearness = 0;
    std::uint64_t canvasId = 0;

    auto operator<=>(const Rank&) const = default;  // NOLINT(modernize-use-nullptr)
  };
  struct Hit {
    RaycastResult result;
    Rank rank;
  };

 private:
  // Appends its hits; those of one rank front-most first.
  virtual void Cast(Vector2 screenPoint, std::vector<Hit>& hits) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  ListPlace place_;
};

// Hits the graphics that the canvas on its object draws. A canvas below that one needs its own.
class GraphicRaycaster : public Raycaster {
  KV_TYPE(Raycaster)

  void Cast(Vector2 screenPoint, std::vector<Hit>& hits) const override;
};

// Hits the colliders that the camera on its object sees.
class PhysicsRaycaster : public Raycaster {
  KV_TYPE(Raycaster)

 public:
  int eventMask = ~0;  // narrows the camera's culling mask

 private:
  void Cast(Vector2 screenPoint, std::vector<Hit>& hits) const override;
};

}  // namespace kv

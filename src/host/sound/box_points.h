// Points of a mesh around a centre, and the one nearest to it.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/scene_object.h"

namespace kv {

class MeshPoint : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  Vector3 Position;
  int index = 0;
  Vector2 uv;
};

class BoxPoints : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  std::vector<std::shared_ptr<MeshPoint>> Points;
  float size = 0;  // half the width of the box
  Handle<SceneObject> whosePoints;

  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center);

  // On each axis the two points lie less than `size` apart.
  bool isInThisBox(Vector3 OriginPoint, Vector3 ChallengePoint) const;
  // Found afresh at each read, so that changes to Points count too. Of points at the same
  // distance the last one wins.
  std::shared_ptr<MeshPoint> nearestPoint();
  float nearestDistanceSqrMagnitude();

 private:
  void FindNearest();

  Vector3 center_;
  bool recompute_ = true;  // the centre has moved since the nearest point was found
  std::shared_ptr<MeshPoint> nearest_ = std::make_shared<MeshPoint>();
  float nearestSqrDistance_ = std::numeric_limits<float>::max();
  float scratch_ = 0;
};

}  // namespace kv

// The solid colliders: box, sphere and capsule. Their measures are in their object's own space.
#pragma once

#include "engine/physics/collider.h"

namespace kv {

class BoxCollider : public Collider {
  KV_TYPE(Collider)

 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { Reshape(center_, center); }
  Vector3 Size() const { return size_; }
  void SetSize(Vector3 size) { Reshape(size_, size); }

 private:
  ColliderShape WorldShape() const override;

  Vector3 center_;
  Vector3 size_{1, 1, 1};
};

// Under an uneven scale it stays round, and takes the largest.
class SphereCollider : public Collider {
  KV_TYPE(Collider)

 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { Reshape(center_, center); }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Reshape(radius_, radius); }

 private:
  ColliderShape WorldShape() const override;

  Vector3 center_;
  float radius_ = 0.5F;
};

// Along its object's y axis. The height includes both caps.
class CapsuleCollider : public Collider {
  KV_TYPE(Collider)

 public:
  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { Reshape(center_, center); }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Reshape(radius_, radius); }
  float Height() const { return height_; }
  void SetHeight(float height) { Reshape(height_, height); }

 private:
  ColliderShape WorldShape() const override;

  Vector3 center_;
  float radius_ = 0.5F;
  float height_ = 2;
};

}  // namespace kv

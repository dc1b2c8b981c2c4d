// An upright capsule that scripts move through the world: it slides along walls and climbs steps.
#pragma once

#include "engine/physics/collider.h"

namespace kv {

class CharacterController : public Collider {
  KV_TYPE(Collider)

 public:
  // What a move ran into, as bits.
  static constexpr int kSides = 1;
  static constexpr int kAbove = 2;
  static constexpr int kBelow = 4;

  // Moves its object as far along the motion as the colliders allow. Triggers do not count, nor
  // do the colliders on and below its own object. A disabled controller stays where it is, and so
  // does one given a motion that is not finite.
  int Move(Vector3 motion);
  int CollisionFlags() const { return flags_; }               // of the last move
  bool IsGrounded() const { return (flags_ & kBelow) != 0; }  // it touched something below

  Vector3 Center() const { return center_; }
  void SetCenter(Vector3 center) { Reshape(center_, center); }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Reshape(radius_, radius); }
  float Height() const { return height_; }
  void SetHeight(float height) { Reshape(height_, height); }

  // The steepest slope that it walks up and stands on, in degrees.
  float SlopeLimit() const { return slopeLimit_; }
  void SetSlopeLimit(float degrees) { slopeLimit_ = degrees; }
  // The highest step that it climbs. Like the capsule, it grows with the object's scale.
  float StepOffset() const { return stepOffset_; }
  void SetStepOffset(float height) { stepOffset_ = height; }
  // The gap that it keeps to other colliders, the ground among them.
  float SkinWidth() const { return skinWidth_; }
  void SetSkinWidth(float width) { skinWidth_ = width; }

 private:
  ColliderShape WorldShape() const override;

  Vector3 center_;
  float radius_ = 0.5F;
  float height_ = 2;
  float slopeLimit_ = 45;
  float stepOffset_ = 0.3F;
  float skinWidth_ = 0.01F;
  int flags_ = 0;
};

}  // namespace kv

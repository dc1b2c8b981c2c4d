// Physics probes and movement steps for the scripts, which move the characters themselves.
#pragma once

#include "engine/physics/character_controller.h"
#include "engine/scene/transform.h"
#include "script/script_value.h"

namespace kv {

// Points and directions are in world space, and a direction may have any length. A mask has one bit
// for each layer.
class KvMoveHelper : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // The last ray of Raycast2, or of a probe built on it.
  static inline Vector3 Raycast2_pos{0};
  static inline Vector3 Raycast2_dir{0};

  // Whether something too steep to walk stands before the target, at any of the heights above t.
  static bool WallDetection(Transform& t, float x, float y, float z, float castLen, int mask,
                            const ScriptTable& offsets);

  static bool Raycast(Transform& t, float dx, float dy, float dz, float castLen, int mask);
  static bool Raycast2(float x, float y, float z, float dx, float dy, float dz, float castLen,
                       int mask);
  // Whether anything lies between the two points.
  static bool Raycast3(float x, float y, float z, float tx, float ty, float tz, int mask);
  static bool CheckPointUnderCeil(float x, float y, float z, int mask);
  // -1 and a zero normal when there is no ground within castLen.
  static float GetHeightToGround(Transform& t, float castLen, int mask, Vector3& normal);

  // A capsule reaching down from t.
  static bool LinkDetection(Transform& t, float castLen, float radius, int mask);
  // Five parallel rays, from the middle and the corners of a level square that is 2r wide.
  static bool LinkDetection2(float x, float y, float z, float castLen, float r, int mask);
  static bool LinkDetection3(Transform& t, float castLen, float r, int mask);
  static bool EdgeDetection(Transform& t, Vector3 nextPos, float offsetY, float castLen, float r,
                            int mask);
  static bool GroundedDetection(Transform& t, float offsetY, float radius, int mask);

  // `dis` along t's forward turned by `rot`, and then `ranDis` along it turned by `ranRot`.
  static Vector3 GenFollowPosition(Transform& t, float dis, float rot, float ranRot, float ranDis);

  // One frame of movement, given in t's own space. Nothing happens without t or the controller.
  static void SimpleStep(Transform* t, float speed, float gravity, Vector3 movementInput,
                         CharacterController* controller);
  // Returns the move's collision flags.
  static int HeroStep(Transform* t, Vector3 deltaMove, float speed, float gravity,
                      bool needCalGravity, Vector3 movementInput, CharacterController* controller);

  // These two turn by their speed in degrees a second for each radian that the heading is off.
  static void FixedStep(Transform& t, Vector3 nextPos, float speed, float rotateSpeed,
                        CharacterController& controller);
  // Returns the direction in t's space before the turn, normalised.
  static Vector3 AutoRotate(Transform& t, float dx, float dy, float dz, float speed);
};

}  // namespace kv

// The game's actions that move or zoom a camera, or any object, themselves. Each puts back what it
// changed when it ends and when it is stopped; ShakeObject alone moves its object for good.
#pragma once

#include "engine/base/curve.h"
#include "engine/cutscene/cutscene_item.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"

namespace kv {

// The field of view follows the curve, over the seconds into the item.
class CameraDepth : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  Handle<Transform> tranGameObject;  // of the camera
  kv::Curve curve;
  float initFieldOfView = 0;  // as it was when the item was made
  Handle<Camera> cameraCmp;

 private:
  void OnCreate() override;
  void UpdateTime(float time, float deltaTime) override;
  void End() override { Restore(); }
  void Stop() override { Restore(); }

  void Restore();
};

// Pushes the camera forward in a saw tooth whose period and height are `beatRate`.
class HeartBeat : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  Handle<Transform> targetCam;
  float beatRate = 0;
  Vector3 originalPos{0};  // the local position when the item was made

 private:
  void OnCreate() override;
  void UpdateTime(float time, float deltaTime) override;
  void End() override { Restore(); }
  void Stop() override { Restore(); }
  void ReverseTrigger() override { Restore(); }
  void ReverseEnd() override { Restore(); }

  void Restore();
};

// Jolts the object to random points around its place, for `shakeTime` seconds that run down
// `decreaseFactor` times as fast as the frames.
class Shake : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  Handle<Transform> shakeTransform;
  float shakeAmount = 0.7F;
  float decreaseFactor = 1.0F;
  float shakeTime = 0;     // what is left of the shake
  Vector3 originalPos{0};  // the local position when the item was made

 private:
  void OnCreate() override;
  void Trigger() override { shakeTime = duration; }
  void UpdateTime(float /*time*/, float deltaTime) override { Jolt(deltaTime); }
  void SetTime(float /*time*/, float deltaTime) override { Jolt(deltaTime); }
  void End() override { Restore(); }
  void Stop() override { Restore(); }
  void ReverseTrigger() override { End(); }
  void ReverseEnd() override { Restore(); }

  void Jolt(float deltaTime);
  void Restore();
};

// Moves the object from its place by the curve, along the axes that the direction names.
class ShakeEx : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  enum class Direction { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, XYZ = 6 };

  // 1 on each axis that the direction names, and 0 on the others.
  static Vector3 AxesOf(Direction direction);

  Handle<Transform> shakeObj;
  Direction shakeDirection = Direction::X;
  kv::Curve curve;
  float shakeAmplitude = 1.0F;
  Vector3 initPos{0};  // the local position when the item was made

 private:
  void OnCreate() override;
  void UpdateTime(float time, float /*deltaTime*/) override { Place(time); }
  void SetTime(float time, float /*deltaTime*/) override { Place(time); }
  void End() override { Restore(); }
  void Stop() override { Restore(); }
  void ReverseTrigger() override { Restore(); }

  void Place(float time);
  void Restore();
};

// Adds the curve's offset to the object's position after every frame while it runs, so that the
// motion adds up from frame to frame; the object stays where that leaves it.
class ShakeObject : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  Handle<Transform> shakeObj;
  ShakeEx::Direction shakeDirection = ShakeEx::Direction::X;
  kv::Curve curve;
  float shakeAmplitude = 1.0F;
  float progressTime = 0;  // seconds into the item
  bool isBegin = false;
  bool isEnd = false;

 private:
  void Trigger() override;
  void UpdateTime(float time, float /*deltaTime*/) override { progressTime = time; }
  void End() override { isEnd = true; }
  void Stop() override { isEnd = true; }
  void ReverseTrigger() override { isEnd = true; }
  void OnLateFrame() override;
};

}  // namespace kv

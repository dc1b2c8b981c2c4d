/*
 * Drives two camera components from a scene written as JSON and compares the results with
 * positions worked out by hand. SetUp leaves the script globals `camera` and `shaker` behind; a
 * test changes something through Run or a transform, steps a frame, and then reads the transforms
 * back. Positions are brought up to date during a step, so a check made before stepping sees the
 * old ones.
 */
#include "engine/base/random.h"
#include "engine/scene/scene_object.h"
#include "support/game.h"

namespace kv {
namespace {

class CameraComponents : public Game {
 protected:
  void SetUp() override {
    folder.Write("scenes/set.scene", R"({"objects": [
      {"name": "actor"},
      {"name": "portrait", "components": [{"type": "CameraHelper", "target": {"object": "actor"}}]},
      {"name": "aside", "components": [{"type": "CameraHelper", "target": {"object": "actor"},
        "Distance": 4, "TargetHeight": 1, "OffsetAngleX": 90, "OffsetAngleY": 30, "OffsetPosX": 0.5}]},
      {"name": "camera", "tag": "MainCamera", "position": [0, 0, 5], "components": [
        {"type": "Camera", "cullingMask": 0},
        {"type": "CameraShaker", "enabled": false, "Duration": 0.5, "Peak": 2, "Curve": [
          {"time": 0, "value": 1, "outTangent": -1}, {"time": 1, "value": 0, "inTangent": -1}]}]}]})");
    Run("Engine.Scenes.Load('set')");
    Step();
    Run("camera = Engine.SceneObject.Find('camera'); shaker = camera:GetComponent(CameraShaker)");
  }

  static Transform& Of(std::string_view name) { return SceneObject::Find(name)->GetTransform(); }
  static Vector3 NextOffset() {
    Step();
    return Of("camera").LocalPosition();
  }
};

TEST_F(CameraComponents, HelperTurnsWithItsTarget) {
  Step(2);
  EXPECT_THAT(Of("portrait").Position(), IsNear({0, 1.4, 2}));
  EXPECT_THAT(Of("portrait").Forward(), IsNear({0, 0, -1}));
  // 4 * cos 30 = 3.4641 to the side and 1 + 4 * sin 30 = 3 up; OffsetPosX puts its 0.5 on z.
  EXPECT_THAT(Of("aside").Position(), IsNear({-3.4641, 3, -0.5}));

  Of("actor").SetEulerAngles({0, 90, 0});
  Step();
  EXPECT_THAT(Of("aside").Position(), IsNear({0, 3, 2.9641}));  // the side offset lags a frame
  Step();
  EXPECT_THAT(Of("aside").Position(), IsNear({-0.5, 3, 3.4641}));

  // Without its target the helper keeps the last place, (0, 1.4, 2) turned by 90 degrees.
  Of("actor").GetSceneObject().DestroyImmediate();
  Step();
  EXPECT_THAT(Of("portrait").Position(), IsNear({2, 1.4, 0}));
}

TEST_F(CameraComponents, ShakerMovesByItsPattern) {
  // The seed draws 0.814724 and then 0.135477: as angles, 293.3005 and 48.7717 degrees.
  const std::pair<const char*, Vector3> cases[] = {
      {"none", {0, 0, 5}},    {"xy", {0.79111, -1.83689, 0}},        {"y", {0, 1.25889, 0}},
      {"z", {0, 0, 1.25889}}, {"xyz", {0.59498, -1.38150, 1.31812}},
  };
  for (const auto& [pattern, offset] : cases) {
    // Seeding again gives every pattern the same draws: "y" becomes 2 * (2 * 0.814724 - 1) =
    // 1.25889.
    Random::Seed(5489);
    Run(fmt::format("shaker.Type = '{}'; shaker:Reset()", pattern));
    EXPECT_THAT(NextOffset(), IsNear(offset)) << pattern;
  }
}

TEST_F(CameraComponents, ShakeFollowsItsCurveAndEndsAtZero) {
  Run("shaker:Reset()");
  // Fifteen frames are 0.25 s, half of Duration: the curve gives 0.5, times Peak 2 is 1.
  Step(15);
  EXPECT_NEAR(glm::length(NextOffset()), 1, 1e-4);
  Run("shaker.Curve = Engine.Curve({ Engine.CurveKey(0, 0.1) })");
  EXPECT_NEAR(glm::length(NextOffset()), 0.2, 1e-4);
  Step(15);
  EXPECT_EQ(NextOffset(), Vector3());
  EXPECT_FALSE(Eval<bool>("shaker.enabled"));
}

TEST_F(CameraComponents, ShakerStopsWithoutAMainCamera) {
  Run("shaker = CameraShaker()");
  Step();
  EXPECT_TRUE(Eval<bool>("shaker.enabled"));
  Run("Engine.Object.DestroyImmediate(camera)");
  Step();
  EXPECT_FALSE(Eval<bool>("shaker.enabled"));
  Run("shaker:Reset()");
  EXPECT_FALSE(Eval<bool>("shaker.enabled"));
}

}  // namespace
}  // namespace kv

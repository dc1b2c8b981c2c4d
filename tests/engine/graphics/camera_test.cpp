// A camera's geometry, against numbers worked out by hand.
#include "engine/graphics/camera.h"

#include <cmath>

#include "engine/device/screen.h"
#include "engine/graphics/frustum.h"
#include "engine/scene/scene_object.h"
#include "support/engine.h"

namespace kv {
namespace {

// From (1, 2, 3) along +x, so its right is -z. At distance d it sees d up and 2d to the right.
class CameraGeometry : public Engine {
 protected:
  CameraGeometry() {
    Screen::SetSize(200, 100);
    camera.fieldOfView = 90;
    camera.nearClipPlane = 1;
    camera.farClipPlane = 100;
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetEulerAngles({0, 90, 0});
    // The scale must not affect the view, so an uneven one with a mirrored axis stands in the way
    // of all the numbers below.
    camera.GetTransform().SetLocalScale({2, -3, 4});
  }

  // Checks both directions, so each pair of points also proves that the two conversions undo each
  // other.
  void ExpectImage(Vector3 world, Vector3 screen) const {
    EXPECT_THAT(camera.WorldToScreenPoint(world), IsNear(screen, 1e-3F));
    EXPECT_THAT(camera.ScreenToWorldPoint(screen), IsNear(world, 1e-3F));
  }

  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
};

TEST_F(CameraGeometry, ProjectsInPerspective) {
  ExpectImage({11, 2, 3}, {100, 50, 10});
  // At distance 10 the view reaches 10 up and 20 to the right. The point lies 5 up and 10 right,
  // half of each, so it shows at 100 + 50 and 50 + 25.
  ExpectImage({11, 7, -7}, {150, 75, 10});
  ExpectImage({5, -2, 11}, {0, 0, 4});
  // Dividing by the negative distance mirrors the point through the middle: 150 becomes 50, and 75
  // becomes 25.
  ExpectImage({-9, 7, -7}, {50, 25, -10});  // behind the camera
  EXPECT_THAT(camera.WorldToViewportPoint({11, 7, -7}), IsNear({0.75, 0.75, 10}));
  // The camera's own position is at distance 0, where a plain division would give no finite
  // number.
  EXPECT_TRUE(IsFinite(camera.WorldToScreenPoint({1, 2, 3})));

  const Ray ray = camera.ScreenPointToRay({200, 100});
  // The ray starts on the near plane, at distance 1: 1 up and 2 to the right, which is -z.
  EXPECT_THAT(ray.origin, IsNear({2, 3, 1}));
  EXPECT_THAT(ray.direction, IsNear(Vector3(1, 1, -2) / std::sqrt(6.0F)));
}

TEST_F(CameraGeometry, ProjectsInParallel) {
  camera.orthographic = true;
  camera.orthographicSize = 4;
  ExpectImage({11, 4, -1}, {150, 75, 10});
  // Forty units farther off, the point keeps its place on the screen; only its depth changes.
  ExpectImage({51, 4, -1}, {150, 75, 50});

  const Ray ray = camera.ScreenPointToRay({0, 0});
  EXPECT_THAT(ray.origin, IsNear({2, -2, 11}));
  EXPECT_THAT(ray.direction, IsNear({1, 0, 0}));
}

TEST_F(CameraGeometry, TakesItsSizeFromTheTargetTexture) {
  camera.targetTexture = MakeCounted<RenderTexture>(40, 80);
  // The view is half as wide as high, so at distance 10 it reaches 5 to the right, and the point
  // lies on the edge at 40.
  ExpectImage({11, 7, -2}, {40, 60, 10});
}

TEST_F(CameraGeometry, TheFrustumEndsAtEachOfItsPlanes) {
  const Frustum frustum(camera.ProjectionMatrix() * camera.WorldToCameraMatrix());
  // Boxes of extent 1, placed relative to the camera: one just touches, the other just misses.
  const std::pair<Vector3, Vector3> cases[] = {
      {{0, 0, 0.1}, {0, 0, -0.1}},    {{0, 0, 100.9}, {0, 0, 101.1}},
      {{22.9, 0, 10}, {23.1, 0, 10}}, {{-22.9, 0, 10}, {-23.1, 0, 10}},
      {{0, 11.9, 10}, {0, 12.1, 10}}, {{0, -11.9, 10}, {0, -12.1, 10}}};
  // Turns right, up and forward from the camera into world axes: forward is +x, and right is -z.
  const auto sees = [&](Vector3 at) {
    return frustum.Intersects({{1 + at.z, 2 + at.y, 3 - at.x}, {1, 1, 1}});
  };
  for (const auto& [touches, misses] : cases) {
    EXPECT_TRUE(sees(touches)) << testing::PrintToString(touches);
    EXPECT_FALSE(sees(misses)) << testing::PrintToString(misses);
  }
  EXPECT_TRUE(frustum.Intersects({{}, {500, 500, 500}}));  // it holds the whole frustum
  // A box without a proper position counts as outside.
  EXPECT_FALSE(sees({NAN, 0, 10}));
}

TEST_F(CameraGeometry, MainIsTheFirstEnabledCameraWithTheTag) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& second = SceneObject::Create("second").AddComponent<Camera>();
  second.GetSceneObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &second);
  camera.GetSceneObject().SetTag("MainCamera");
  // The camera made first wins, though it was tagged last.
  EXPECT_EQ(Camera::Main(), &camera);
  camera.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  second.DestroyImmediate();
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace kv

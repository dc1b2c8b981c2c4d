/*
 * Runs the photo camera beside a configured follow camera and checks where its rig ends up in
 * orbit, in the plane mode and in a close-up. PhotoCamera adds the second rig on top of
 * CameraGame, and AsyKwCamera then takes over the follow camera's placement. Tests send script
 * calls through PlacedAfter, which steps one frame before it reads the rig.
 */
#include "host/world/capture_camera.h"

#include "camera_fixture.h"
#include "host/world/kw_camera.h"

namespace kv {
namespace {

class PhotoCamera : public CameraGame {
 protected:
  void SetUp() override {
    CameraGame::SetUp();
    // `error` stands in for a callback, so a call to it would raise a script error. `slid` counts
    // the calls of the other one, made on zooming.
    Run(R"(
      KwCamera.SetCamera3D()
      photo, photoCamera = Rig('photo')
      slid = 0
      CaptureCamera.SetCameraConfigData(
        1, 20, 1, -20, 70,  -- height; farthest, nearest; pitch limits
        0.1, 0.2, 0.04,     -- drag and zoom speeds
        0.01, 0.5, 2 ^ TERRAIN, error, function() slid = slid + 1 end)
      CaptureCamera.SetCamera(photoCamera)
      CaptureCamera.SetTarget(role)
      CaptureCamera.AsyKwCamera())");
  }

  Vector3 PlacedAfter(std::string_view code) {
    Run(code);
    return Placed("photo");
  }

  // Level, with the look point at (10, 0.79, 20): 1 + 0.06 - 0.05 * 8, and the lift of 0.13.
  void EnterPlane() {
    // The follow camera is set first because AsyKwCamera copies from it. The look point keeps the
    // height worked out for distance 8 although the rig then stands 1 away, at z = 19.
    Run(R"(KwCamera.SetByCdoT(0, 8, 10, 2, 1.5, -10, 60)
           CaptureCamera.AsyKwCamera()
           CaptureCamera.SetCameraEnable(true, true)
           CaptureCamera.SetCamera2D())");
  }
};

TEST_F(PhotoCamera, OrbitsOnlyWhileEnabledAndOperable) {
  const Vector3 start{10, 4.79, 13.0718};  // the follow camera's place, 0.5 lower and lifted 0.13
  EXPECT_THAT(PlacedAfter("wall = Wall(16)"), IsNear(start));
  EXPECT_THAT(PlacedAfter(R"(CaptureCamera.SetCameraEnable(true, false)
                             CaptureCamera.RotateCamera(V(50, 50, 0))
                             CaptureCamera.ZoomCamera(75)
                             CaptureCamera.ZoomDistance(3)
                             CaptureCamera.MovePlane(V(50, 50, 0))
                             CaptureCamera.MovePlaneZ(3))"),
              IsNear(start));
  // The wall is met after 4.52385, and the rig moves a twentieth of that towards the eye.
  EXPECT_THAT(PlacedAfter("CaptureCamera.SetCameraEnable(true, true)"),
              IsNear({10, 3.11904, 16.28168}, 1e-3));
  // The drag turns the yaw from 0 to 90 and the pitch from 30 to 0, so the rig stands 8 to the
  // side, at x = 10 - 8.
  EXPECT_THAT(
      PlacedAfter("CaptureCamera.RecordCurrentAngle(); CaptureCamera.RotateCamera(V(180, 30, 0))"),
      IsNear({2, 0.79, 20}));
  EXPECT_THAT(CaptureCamera::GetCurrentCameraRotation(), IsNear({0, 90, 0}));
  // 99 is cut to the farthest distance, 20, and the look point sinks with it: 1 + 0.06 - 0.05 * 20
  // + 0.13 = 0.19.
  EXPECT_THAT(PlacedAfter("CaptureCamera.ZoomDistance(99)"), IsNear({-10, 0.19, 20}));
}

TEST_F(PhotoCamera, ZoomsTheFollowCameraAlongWithinItsRange) {
  // The change grows with the distance: 75 takes 8 * 75 / 300 = 2 off 8, and -300 doubles 6 to 12.
  // The photo camera stops at 20 and 1, yet a zoom at the limit still counts in `slid`. The follow
  // camera, whose range is 2 to 10, stays at 7 instead of going to a limit.
  const struct {
    float value, photo, follow;
    int slid;
  } steps[] = {{0.4F, 8, 8, 0},  {75, 6, 7, 1},    {-300, 12, 7, 2},
               {-900, 20, 7, 3}, {-900, 20, 7, 4}, {900, 1, 7, 5}};
  CaptureCamera::SetCameraEnable(true, true);
  for (const auto& step : steps) {
    SCOPED_TRACE(step.slid);
    CaptureCamera::ZoomCamera(step.value);
    Step();
    EXPECT_NEAR(CaptureCamera::GetCurrentCameraDistance(), step.photo, 1e-4);
    EXPECT_NEAR(KwCamera::GetCurrentCameraDistance(), step.follow, 1e-4);
    EXPECT_EQ(Eval<int>("slid"), step.slid);
  }
}

TEST_F(PhotoCamera, PansAgainstTheDragAtEveryMove) {
  EnterPlane();
  EXPECT_THAT(Placed("photo"), IsNear({10, 0.79, 19}));
  EXPECT_THAT(PlacedAfter("CaptureCamera.MovePlane(V(100, 0, 0))"), IsNear({9.5, 0.79, 19}));
  // The whole vector counts, not its change since the last call: 110 * 0.005 = 0.55 to the left.
  EXPECT_THAT(PlacedAfter("CaptureCamera.MovePlane(V(110, -50, 0))"), IsNear({8.95, 1.29, 19}));
  EXPECT_THAT(CaptureCamera::GetCurrentCameraPosition(), IsNear({8.95, 1.29, 19}));
  // MovePlaneZ takes the distance itself, 20 - 25 = -5, and is not held to the zoom's limit of 20.
  EXPECT_THAT(PlacedAfter("CaptureCamera.MovePlaneZ(25)"), IsNear({8.95, 1.29, -5}));
}

TEST_F(PhotoCamera, RefusesAPanThatEndsNearTerrainAndKeepsItsLookPoint) {
  EnterPlane();
  for (const char* side :
       {"V(0, 1, 0)", "V(0, -1, 0)", "V(1, 0, 0)", "V(-1, 0, 0)", "V(0, 0, 1)"}) {
    SCOPED_TRACE(side);
    // The pan would end at x = 10 - 600 * 0.005 = 7. The box's near face is 0.3 - 0.1 = 0.2 from
    // there.
    Run(fmt::format("box = Box(V(7, 0.79, 19) + {} * 0.3, V(0.2, 0.2, 0.2))", side));
    EXPECT_THAT(PlacedAfter("CaptureCamera.MovePlane(V(600, 0, 0))"), IsNear({10, 0.79, 19}));
    EXPECT_THAT(CaptureCamera::CalculatePlaneTargetPosition(0), IsNear({10, 0.79, 20}));
    Run("Engine.Object.DestroyImmediate(box)");
  }
  // With no box the same pan succeeds, so the refusals above came from the boxes.
  EXPECT_THAT(PlacedAfter("CaptureCamera.MovePlane(V(600, 0, 0))"), IsNear({7, 0.79, 19}));
}

TEST_F(PhotoCamera, KeepsItsClearanceWhenDrawingBack) {
  EnterPlane();
  // A distance of 6 would mean z = 14, but the rig stops 0.5 before the wall's face at 17.
  EXPECT_THAT(PlacedAfter("wall = Wall(17); CaptureCamera.MovePlaneZ(6)"),
              IsNear({10, 0.79, 17.5}, 1e-3));
  Run("Engine.Object.DestroyImmediate(wall)");
  for (const char* side : {"V(0, 0, -1)", "V(0, 1, 0)", "V(0, -1, 0)"}) {
    SCOPED_TRACE(side);
    Run(fmt::format("box = Box(V(10, 0.79, 14) + {} * 0.3, V(0.2, 0.2, 0.2))", side));
    Run("CaptureCamera.MovePlaneZ(6); Engine.Object.DestroyImmediate(box)");
    // The distance left by the wall, 20 - 17.5, stays because each box stands by the place asked
    // for.
    EXPECT_NEAR(CaptureCamera::GetCurrentCameraDistance(), 2.5, 1e-3);
  }
}

TEST_F(PhotoCamera, ACloseUpLeavesThePlaneAndYieldsToTheOrbit) {
  EnterPlane();
  Run("CaptureCamera.SetFocusOnTarget(role)");
  EXPECT_THAT(Eval<Vector3>("photo.position"), IsNear({10, 1.36, 22}));
  // The orbit works the height out anew for distance 1: 1 + 0.06 - 0.05 + 0.13 = 1.14.
  EXPECT_THAT(Placed("photo"), IsNear({10, 1.14, 19}));
}

TEST_F(PhotoCamera, TellsScriptsWhenItHasNoRig) {
  Run("CaptureCamera.ReleaseCamera(); CaptureCamera.SetCameraEnable(true, true); "
      "CaptureCamera.ZoomCamera(75)");
  Step();
  EXPECT_EQ(Eval<int>("slid"), 0);
  for (const char* call : {"AsyKwCamera()", "SetCamera2D()", "MovePlane(V())", "MovePlaneZ(1)"}) {
    EXPECT_THAT(ErrorOf(fmt::format("CaptureCamera.{}", call)), HasSubstr("has no rig")) << call;
  }
}

}  // namespace
}  // namespace kv

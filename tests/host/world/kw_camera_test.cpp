/*
 * Drives KwCamera from script snippets, lets frames pass and compares the rig's place with
 * positions worked out by hand. The rig stands back from the role along the camera's yaw and
 * pitch, and its height also depends on the distance, so an expected point follows from yaw,
 * pitch, distance and eye height. A camera has to be set before a view can be chosen. The last
 * test restarts the scripts and finds the view still in force.
 */
#include "host/world/kw_camera.h"

#include "camera_fixture.h"

namespace kv {
namespace {

// 8 back at a pitch of 30: y = 1.5 + 8 sin 30 + 0.06 - 0.05 * 8, z = 20 - 8 cos 30.
const Vector3 kBehindRole{10, 5.16, 13.0718};

// Starts in the 3D view at yaw 0, pitch 30 and distance 8, which gives kBehindRole for a role at
// (10, 0, 20).
class FollowCamera : public CameraGame {
 protected:
  void SetUp() override {
    CameraGame::SetUp();
    Run("KwCamera.SetCamera3D()");
  }

  // The distance is read one frame after the script, so it is the one that frame settled on,
  // shortened if terrain is in the way.
  float DistanceAfter(std::string_view code) {
    Run(code);
    Step();
    return KwCamera::GetCurrentCameraDistance();
  }
  float YawAfter(std::string_view code, int frames) {
    Run(code);
    Step(frames);
    return KwCamera::GetEulerX();
  }
};

TEST_F(CameraGame, FollowCameraWaitsForAMode) {
  EXPECT_THAT(Placed("rig"), IsNear({0, 0, 0}));
  // The yaw splits the 6.9282 of ground distance: x = 10 - 6.9282 sin 15, z = 20 - 6.9282 cos 15.
  Run("KwCamera.DefaultStart()");  // at the default yaw, 15
  EXPECT_THAT(Placed("rig"), IsNear({8.20685, 5.16, 13.30787}));
}

TEST_F(Game, FollowCameraSeesWhatUpdateDidInTheSameFrame) {
  Boot(R"(function main()
    role, rig = Engine.SceneObject('role'), Engine.SceneObject('rig').transform
    return { Update = function() role.transform.position = Engine.Vector3(Engine.Time.frameCount, 0, 0) end }
  end)");
  EXPECT_THAT(ErrorOf("KwCamera.SetCamera3D()"), HasSubstr("call SetCamera first"));
  Run(R"(local camera = Engine.SceneObject('camera').transform
         camera:SetParent(rig)
         KwCamera.SetCamera(camera)
         KwCamera.SetRoleTarget(role))");
  Step();
  // Update moves the role by 1 each frame, so a rig placed before Update ran would be 1 behind.
  EXPECT_EQ(Eval<float>("rig.position.x"), Eval<float>("Engine.Time.frameCount"));
}

TEST_F(FollowCamera, StartsBehindTheRoleAndReportsItsAxes) {
  EXPECT_THAT(Eval<Vector3>("rig.position"), IsNear(kBehindRole));
  Run("role.transform.eulerAngles = V(0, 90, 0); KwCamera.SetCameraAtDefault()");
  EXPECT_THAT(KwCamera::GetCurrentCameraPosition(), IsNear({3.0718, 5.16, 20}));
  EXPECT_THAT(KwCamera::GetCurrentCameraRotation(), IsNear({30, 90, 0}));

  // Only the role turns; the camera keeps its yaw of 90. data[1] and data[2] are the camera's
  // forward and right axes, and data[3] is the role's yaw relative to it, 350 - 90.
  Run("role.transform.eulerAngles = V(0, 350, 0)");
  Step();
  EXPECT_THAT(Eval<Vector3>("data[1]"), IsNear({0.86603, -0.5, 0}));
  EXPECT_THAT(Eval<Vector3>("data[2]"), IsNear({0, 0, -1}));
  EXPECT_FLOAT_EQ(Eval<float>("data[3]"), 260);

  // The 2 takes the place of the eye height of 1.5: y = 2 + 8 sin 20 + 0.06 - 0.05 * 8, z = 20 - 8
  // cos 20.
  Run("role.transform.eulerAngles = V(20, 0, 0); KwCamera.SetRoleTargetAtDefault(role, 2)");
  EXPECT_THAT(Placed("rig"), IsNear({10, 4.39616, 12.48246}));  // at the role's own pitch
}

TEST_F(FollowCamera, PullsInWhileTerrainIsInTheWay) {
  // The line to the rig rises 3.66 over 6.9282, and meets the wall after 4.52385. At that distance
  // the rig is (2.09573 up, 3.91777 back), 4.44308 from the eye, and moves 4.52385 / 10 towards it.
  EXPECT_NEAR(DistanceAfter("wall = Wall(16)"), 4.52385, 1e-3);
  EXPECT_THAT(Placed("rig"), IsNear({10, 3.38235, 16.48113}, 1e-3));

  // Off the terrain layer the same wall no longer counts, and the wanted distance of 8, kept all
  // the while, is back within a frame.
  EXPECT_EQ(DistanceAfter("wall.layer = 0"), 8);
  EXPECT_THAT(Placed("rig"), IsNear(kBehindRole));

  // The shift towards the eye is the distance over the farthest distance, 10 before. With 0 there
  // it is left out, and the rig stays at 1.5 + 2.09573 up and 20 - 3.91777.
  Run("wall.layer = TERRAIN; KwCamera.SetByCdoT(30, 8, 0, 0, 1.5, -10, 60)");  // no farthest
                                                                               // distance
  EXPECT_THAT(Placed("rig"), IsNear({10, 3.59573, 16.08223}, 1e-3));
}

TEST_F(FollowCamera, TurnsByTheWholeDragSinceTouchDown) {
  // Each call gives the drag from the recorded angle on, so the second replaces the first. At a
  // factor of 2 the yaw turns by x / 4 and the pitch by -y / 8: -1480 gives -370, kept as -10, and
  // 30 + 50 gives 80. The rig itself tilts no further than 60.
  Run(R"(KwCamera.SetResolutionFactor(2)
         KwCamera.RecordCurrentAngle()
         KwCamera.RotateCamera(V(100, 100, 0))
         KwCamera.RotateCamera(V(-1480, -400, 0)))");
  Step();
  EXPECT_EQ(KwCamera::GetEulerX(), -10);
  EXPECT_EQ(KwCamera::GetEulerY(), 80);
  EXPECT_THAT(Eval<Vector3>("rig.eulerAngles"), IsNear({60, 350, 0}));

  // A drag of 360 turns the yaw by 90, so the rig is 6 cos 45 = 4.24264 back along x. The 80
  // upwards changes nothing in this view.
  Run("KwCamera.SetCamera2D(); KwCamera.RecordCurrentAngle(); KwCamera.RotateCamera(V(360, 80, "
      "0))");
  EXPECT_THAT(Placed("rig"), IsNear({5.75736, 5.50264, 20}));  // 6 back, still at a pitch of 45
}

TEST_F(FollowCamera, ZoomsInProportionWithinItsLimits) {
  EXPECT_EQ(DistanceAfter("KwCamera.ZoomCamera(1)"), 8);
  // A quarter of the current distance goes each time, 15 / 60: 8 to 6, then 6 to 4.5. The huge
  // zooms below end at the limits, 2 and 10.
  EXPECT_FLOAT_EQ(DistanceAfter("KwCamera.ZoomCamera(150)"), 6);  // 15 a second, for 1/60 s
  EXPECT_FLOAT_EQ(DistanceAfter("KwCamera.ZoomCamera(150)"), 4.5);
  EXPECT_EQ(DistanceAfter("KwCamera.ZoomCamera(9000)"), 2);
  EXPECT_EQ(DistanceAfter("KwCamera.ZoomCamera(-9000)"), 10);
  EXPECT_EQ(DistanceAfter("KwCamera.ResetToDefault()"), 8);
}

TEST_F(FollowCamera, AsksOnceToReturnAfterTheLastInput) {
  Run("KwCamera.CameraInput()");
  Advance(2s);
  Run("KwCamera.ZoomCamera(1)");  // too small to zoom, but input all the same
  // 4.9 s after the first input but only 2.9 s after the zoom, which has started the wait anew.
  Advance(2.9s);
  EXPECT_EQ(Eval<std::string>("asked"), "");
  Advance(7s);
  EXPECT_EQ(Eval<std::string>("asked"), "3");

  // A second request adds another 3 to the text, hence 33.
  Run("onAsked = KwCamera.ReleaseCamera; KwCamera.SetByCdoR(0.5, 4, 0); KwCamera.SetAutoRunMode()");
  Advance(0.6s);
  EXPECT_EQ(Eval<std::string>("asked"), "33");
}

TEST_F(FollowCamera, SwingsBehindTheRoleTheShorterWay) {
  // A difference of 1.9 is too small to start a swing. Towards 350 the yaw then falls by 4 a
  // frame, 0 to -8, and the third frame covers the last 2 and writes the yaw as 350.
  EXPECT_EQ(YawAfter("KwCamera.SetCameraMode(3); role.transform.eulerAngles = V(0, 1.9, 0)", 5), 0);
  EXPECT_EQ(YawAfter("role.transform.eulerAngles = V(0, 350, 0)", 2), -8);
  EXPECT_EQ(YawAfter("", 1), 350);
  EXPECT_EQ(YawAfter("role.transform.eulerAngles = V(0, 90, 0)", 1), 354);
  // Input ends the swing, and so does a change to another mode, although the role is still at 90.
  EXPECT_EQ(YawAfter("KwCamera.CameraInput()", 5), 354);
  EXPECT_EQ(YawAfter("KwCamera.SetCameraMode(3); KwCamera.SetCameraMode(7)", 5), 354);
}

TEST_F(FollowCamera, StaysParkedInACloseUp) {
  Run(R"(npc = Engine.SceneObject('npc')
         KwCamera.SetFocusOnTarget(npc)
         KwCamera.RotateCamera(V(50, 50, 0))
         KwCamera.ZoomCamera(150)
         KwCamera.CameraInput())");
  EXPECT_THAT(Placed("rig"), IsNear({0, 1.36, 2}));
  // The getter still gives the pose behind the role, not the close-up.
  EXPECT_THAT(KwCamera::GetCurrentCameraPosition(), IsNear(kBehindRole));

  Run("npc.transform.eulerAngles = V(10, 30, 45); KwCamera.SetFocusOnTarget(npc, 4, 60, 20, 1, "
      "0.5)");
  EXPECT_THAT(Placed("rig"), IsNear({-3.4641, 2.86, -0.5}));
  // Yaw 0, pitch 30 and distance 8 are unchanged, so the drag and zoom made during the close-up
  // were dropped, not put off.
  Run("KwCamera.SetRoleTarget(role)");
  EXPECT_THAT(Placed("rig"), IsNear(kBehindRole));
}

TEST_F(FollowCamera, ReframesOnlyTheCurrentViewAndOnlyWithARig) {
  // Pitch 0, distance 4, farthest 5 and eye height 1: y = 1 + 0.06 - 0.05 * 4. The 2D view keeps
  // its own distance of 6.
  EXPECT_EQ(DistanceAfter("KwCamera.SetByCdoT(0, 4, 5, 3, 1, -5, 50)"), 4);
  EXPECT_THAT(Placed("rig"), IsNear({10, 0.86, 16}));
  EXPECT_EQ(DistanceAfter("KwCamera.SetCamera2D()"), 6);
  // Without a rig the call has no effect: the farthest distance is still the 5 from above, not 77.
  Run("KwCamera.ReleaseCamera(); KwCamera.SetByCdoT(0, 4, 77, 3, 1, -5, 50)");
  EXPECT_EQ(KwCamera::GetMaxDistance(), 5);
}

TEST_F(FollowCamera, OutlivesItsRoleItsTargetAndItsScripts) {
  // Mode 3 would swing the camera to the role's yaw of 90, but with the role gone it stays at 0
  // behind the cart.
  Run(R"(cart = Engine.SceneObject('cart')
         role.transform.eulerAngles = V(0, 90, 0)
         KwCamera.SetTarget(cart, false)
         KwCamera.SetCameraMode(3)
         Engine.Object.DestroyImmediate(role))");
  EXPECT_THAT(Placed("rig"), IsNear({0, 5.16, -6.9282}));
  EXPECT_EQ(Eval<std::string>("tostring(data[3])"), "0");

  // With its target gone too, the rig stays where it was last placed.
  Run("Engine.Object.DestroyImmediate(cart)");
  EXPECT_THAT(Placed("rig"), IsNear({0, 5.16, -6.9282}));
  EXPECT_NE(ErrorOf("KwCamera.SetTarget(nil, true)"), "");

  // No view is chosen after the restart, yet the rig goes 8 back at a pitch of 30 from the new
  // role at the origin.
  Restart();
  Run(R"(local camera = Engine.SceneObject('camera').transform
         rig = Engine.SceneObject('rig').transform
         camera:SetParent(rig)
         KwCamera.SetCamera(camera)
         KwCamera.SetRoleTarget(Engine.SceneObject('role')))");
  EXPECT_THAT(Placed("rig"), IsNear({0, 5.16, -6.9282}));  // with the old state's callbacks
}

}  // namespace
}  // namespace kv

/*
 * Plays touches into the engine's input frame by frame and checks what KvInputManager makes of
 * them: calls to the scripts, turns and pinches of the follow camera, joystick movement, or
 * control of the photo camera. Two Lua listeners write each call down as a line of words, and
 * Frame returns the lines of one update. What a finger does is settled where its touch begins and
 * holds until it ends, so the tests depend on complete sequences of Began, Moved and Ended.
 */
#include "../world/camera_fixture.h"
#include "engine/device/input.h"
#include "host/ui/kv_input_manager.h"
#include "host/world/kw_camera.h"

namespace kv {
namespace {

using enum TouchPhase;

constexpr Vector2 kOnPanel{640, 360};

// The screen is 1280x720, with a panel of 100x100 in its middle. The follow camera starts at a yaw
// of 0, a pitch of 30 and a distance of 8.
class TouchInput : public CameraGame {
 protected:
  void SetUp() override {
    CameraGame::SetUp();
    // An input line reads: kind of target (1 for the world, 4 for the interface), finger, phase
    // number, position and, for a touch that begins on the world, whether it lies in the joystick
    // zone. A stick line has 1 for a start, 3 for a move and 2 for an end, followed by a position
    // or an offset.
    Run(R"(
      KwCamera.SetResolutionFactor(1)
      KwCamera.SetCamera3D()

      local events = Engine.SceneObject('events')
      events:AddComponent(Engine.UI.EventSystem)
      local canvas = Engine.SceneObject('canvas')
      canvas:AddComponent(Engine.Canvas)
      canvas:AddComponent(Engine.UI.GraphicRaycaster)
      function Widget(graphic)
        local widget = Engine.SceneObject('widget')
        widget:AddComponent(graphic)
        widget.transform:SetParent(canvas.transform, false)
        widget.transform.sizeDelta = Engine.Vector2(100, 100)
        return widget
      end
      panel = Widget(Engine.UI.RawImage)

      heard = {}
      local function Listener(name)
        return function(...)
          local words = { name }
          for _, v in ipairs { ... } do
            words[#words + 1] = type(v) == 'userdata' and v.x .. ',' .. v.y or tostring(v)
          end
          heard[#heard + 1] = table.concat(words, ' ')
        end
      end
      KvInputManager.SetInputHandleFunc(Listener('input'))
      KvInputManager.SetJoyStickHandle(Listener('stick')))");
    Step();
  }

  // Plays a frame with these touches, and gives what the scripts heard in it.
  std::string Frame(std::initializer_list<Touch> touches = {}) {
    for (const Touch& touch : touches)
      Input::QueueTouch(touch.fingerId, touch.phase, touch.position);
    // The queued touches become current with the Step. The list is emptied after it, so that the
    // result holds just what this Update reported.
    Step();
    Run("heard = {}; KvInputManager.Update(0)");
    return Eval<std::string>("table.concat(heard, '; ')");
  }
  std::string Finger(int id, TouchPhase phase, Vector2 position) {
    return Frame({{id, phase, position, {}}});
  }

  // Ends a touch while the manager is switched off, so that it misses the Ended phase and may keep
  // stale notes about the finger.
  void LiftUnseen(int id) {
    Run("KvInputManager.SetInputEnabled(false)");
    EXPECT_EQ(Finger(id, Ended, {0, 0}), "");
    Run("KvInputManager.SetInputEnabled(true)");
  }

  // Counts in slid how often the photo camera calls the function given to it, which is how a test
  // sees that a pinch reached it.
  void StartPhotoMode() {
    Run(R"(
      photo, photoCamera = Rig('photo')
      slid = 0
      CaptureCamera.SetCameraConfigData(1, 20, 1, -20, 70, 0.1, 0.2, 0.04, 0.01, 0.5, 0, nil,
                                        function() slid = slid + 1 end)
      CaptureCamera.SetCamera(photoCamera)
      CaptureCamera.SetTarget(role)
      CaptureCamera.AsyKwCamera()
      CaptureCamera.SetCameraEnable(true, true)
      CaptureCamera.SetCamera3D())");
  }

  static Vector2 Angles() { return {KwCamera::GetEulerX(), KwCamera::GetEulerY()}; }
  // The update with no time passing brings the distance up to date before it is read.
  static float Distance() {
    KwCamera::DoUpdate(0);
    return KwCamera::GetCurrentCameraDistance();
  }
  // A finger's step that widens the pinch by so many pixels.
  static float Zoomed(float distance, float pixels) { return distance * (1 - 0.1F * pixels / 60); }
};

TEST_F(TouchInput, ADragOnTheWorldTurnsTheCameraByItsWholeLength) {
  EXPECT_EQ(Finger(0, Began, {800, 500}), "input 1 0 0 800,500 false");
  EXPECT_EQ(Finger(0, Moved, {820, 500}), "");
  Finger(0, Moved, {840, 480});
  Frame();
  // The drag is 40 pixels across and 20 down in total: half a degree per pixel turns the yaw to
  // 20, a quarter adds 5 to the pitch of 30. The very first move counts as well, and the frame
  // without movement adds nothing.
  EXPECT_EQ(Angles(), Vector2(20, 35));
  EXPECT_EQ(Finger(0, Canceled, kOnPanel), "input 1 0 4 640,360");

  // The new touch starts far from where the last one ended. The yaw grows by 5 for the 10 pixels
  // moved, so that gap is not taken for a drag.
  Finger(0, Began, {800, 500});
  Finger(0, Moved, {810, 500});
  EXPECT_EQ(Angles(), Vector2(25, 35));
}

TEST_F(TouchInput, ATouchThatBeginsOnTheInterfaceStaysThere) {
  EXPECT_EQ(Finger(2, Began, kOnPanel), "input 4 2 0 640,360");
  // The finger has left the panel for the open world, yet it neither turns the camera nor changes
  // its kind when it ends.
  EXPECT_EQ(Finger(2, Moved, {900, 500}), "");
  EXPECT_EQ(Finger(2, Ended, {900, 500}), "input 4 2 3 900,500");
  EXPECT_EQ(Angles(), Vector2(0, 30));
}

TEST_F(TouchInput, ATouchPassesThroughANameBoardToWhatLiesBehind) {
  // The board lies over the panel at the same place, and the panel still gets the touch.
  Run("board = Widget(KwNameBoardResponder); middle = Engine.Vector2(640, 360)");
  EXPECT_EQ(Finger(0, Began, kOnPanel), "input 4 0 0 640,360");

  Run(R"(panel:SetActive(false)
         board:GetComponent(KwNameBoardResponder):SetOnClick(function(...) pressed = {...} end))");
  // With the panel hidden there is nothing behind the board, so the touch belongs to the world and
  // can turn the camera. The board's click function runs as soon as the touch begins.
  EXPECT_EQ(Finger(1, Began, kOnPanel), "input 1 1 0 640,360 false");
  EXPECT_TRUE(Eval<bool>("#pressed == 1 and pressed[1] == board"));
  Finger(1, Moved, kOnPanel + Vector2(20, 0));
  EXPECT_EQ(Angles(), Vector2(10, 30));
  EXPECT_TRUE(Eval<bool>("KvInputManager.IsOverGUIGameObj(board, middle)"));
  EXPECT_FALSE(Eval<bool>("KvInputManager.IsOverGUIGameObj(panel, middle)"));
}

TEST_F(TouchInput, TheJoystickStartsAtTheFirstMoveAndGoesToTheLatestFinger) {
  EXPECT_EQ(Finger(0, Began, {100, 100}), "input 1 0 0 100,100 true");
  // The start is held back until the frame after Began and gives the place where the finger went
  // down; the moves after it are offsets from there.
  EXPECT_EQ(Frame(), "stick 1 100,100; stick 3 0,0");
  EXPECT_EQ(Finger(0, Moved, {130, 90}), "stick 3 30,-10");

  // While the second finger has just begun, the first still steers. Once the second moves, the
  // stick starts anew at 200,200, and lifting the first finger no longer stops it.
  EXPECT_EQ(Finger(1, Began, {200, 200}), "stick 3 30,-10; input 1 1 0 200,200 true");
  EXPECT_EQ(Finger(1, Moved, {205, 200}), "stick 1 200,200; stick 3 5,0");
  EXPECT_EQ(Finger(0, Ended, {130, 90}), "input 1 0 3 130,90; stick 3 5,0");
  EXPECT_EQ(Finger(1, Ended, {205, 200}), "input 1 1 3 205,200; stick 2 0,0");
  EXPECT_EQ(Angles(), Vector2(0, 30));
}

TEST_F(TouchInput, TheJoystickZoneIsTheLowerLeftCornerAndIsOffInPhotoMode) {
  // On this screen the zone ends before x 448 and takes in y 338 but not 339.
  EXPECT_TRUE(KvInputManager::IsLeftDownScreen({447, 338}));
  EXPECT_FALSE(KvInputManager::IsLeftDownScreen({448, 338}));
  EXPECT_FALSE(KvInputManager::IsLeftDownScreen({447, 339}));
  StartPhotoMode();
  EXPECT_EQ(Finger(0, Began, {100, 100}), "input 1 0 0 100,100 false");
}

TEST_F(TouchInput, TheFirstTwoFingersPinchAndTheOneLeftTurnsWithoutAJump) {
  Finger(0, Began, {800, 500});
  Finger(1, Began, {900, 500});
  // The third finger comes while two already pinch, so its long move changes nothing.
  Finger(2, Began, {900, 600});
  Finger(2, Moved, {1200, 700});
  EXPECT_FLOAT_EQ(Distance(), 8);

  Finger(1, Moved, {960, 500});
  Finger(0, Moved, {830, 500});
  // The gap grows by 60 pixels and then shrinks by 30. The steps multiply: 8 * 0.9 = 7.2, then 7.2
  // * 1.05 = 7.56.
  EXPECT_NEAR(Distance(), Zoomed(Zoomed(8, 60), -30), 1e-4);

  Finger(2, Ended, {1200, 700});
  Finger(0, Ended, {830, 500});
  EXPECT_EQ(Angles(), Vector2(0, 30));
  // Finger 1 was part of the pinch until now. Turning by 5 for 10 pixels shows that its earlier
  // way from 900 to 960 is not made up for.
  Finger(1, Moved, {970, 500});
  EXPECT_EQ(Angles(), Vector2(5, 30));
}

TEST_F(TouchInput, ThePhotoCameraOrbitsAndZoomsIn3DAndOnlyPansIn2D) {
  // Called for the camera update inside it; the value is not needed.
  Distance();
  StartPhotoMode();
  const auto photoYaw = [&] {
    Run("CaptureCamera.DoUpdate(0)");
    return Eval<float>("photo.eulerAngles.y");
  };
  const float yaw = photoYaw();
  Finger(0, Began, {800, 500});
  Finger(0, Moved, {820, 500});
  // One drag turns both cameras by the same 10 degrees.
  EXPECT_NEAR(photoYaw(), yaw + 10, 1e-2);
  EXPECT_EQ(Angles(), Vector2(10, 30));
  Finger(1, Began, {900, 500});
  Finger(1, Moved, {930, 500});
  EXPECT_GT(Eval<int>("slid"), 0);

  Run("CaptureCamera.SetCamera2D(); slid = 0");
  // Read again here because the pinch in 3D may have changed the distance. In 2D the pinch still
  // zooms the follow camera, but the photo camera's function is no longer called.
  const float distance = Distance();
  Finger(1, Moved, {960, 500});
  EXPECT_NEAR(Distance(), Zoomed(distance, 30), 1e-4);
  EXPECT_EQ(Eval<int>("slid"), 0);

  Finger(1, Ended, {960, 500});
  const auto before = Eval<Vector3>("photo.position");
  Finger(0, Moved, {900, 500});
  // With one finger left, the drag moves the photo camera sideways and leaves the follow camera's
  // angles as they were.
  EXPECT_THAT(Eval<Vector3>("photo.position"), testing::Not(IsNear(before)));
  EXPECT_EQ(Angles(), Vector2(10, 30));
}

TEST_F(TouchInput, AFingerBeyondTheTableIsSkippedAlone) {
  EXPECT_EQ(Eval<int>("KvInputManager.MAX_SUPPORT_FINGERID"), 10);
  // Ids 0 to 9 have a place in the table. The touches with -1 and 10 are passed over, and the one
  // between them is still handled.
  EXPECT_EQ(Frame({{-1, Began, kOnPanel, {}}, {9, Began, kOnPanel, {}}, {10, Began, kOnPanel, {}}}),
            "input 4 9 0 640,360");
}

TEST_F(TouchInput, AnEndMissedWhileDisabledDoesNotSpoilTheFingersNextTouch) {
  Finger(0, Began, {800, 500});
  LiftUnseen(0);
  Finger(0, Began, kOnPanel);
  // Kind 4 shows that the finger's new touch on the panel replaced what was noted for its
  // unfinished touch on the world.
  EXPECT_EQ(Finger(0, Ended, kOnPanel), "input 4 0 3 640,360");

  Finger(1, Began, {800, 500});
  LiftUnseen(1);
  Finger(1, Began, {100, 100});

  // Neither counts as a camera finger any more, or this would be a pinch.
  Finger(2, Began, {900, 500});
  Finger(2, Moved, {920, 500});
  // A single camera finger moving 20 pixels gives the 10 degrees; a pinch would have left the yaw
  // at 0.
  EXPECT_EQ(Angles(), Vector2(10, 30));
}

TEST_F(TouchInput, TheInputFunctionMayClearItselfBetweenTwoTouches) {
  // The function removes itself while it is being called, and the second touch of the same frame
  // must then find no function to call.
  Run(R"(KvInputManager.SetInputHandleFunc(function()
           heard[#heard + 1] = 'once'
           KvInputManager.SetInputHandleFunc(nil)
         end))");
  EXPECT_EQ(Frame({{0, Began, kOnPanel, {}}, {1, Began, kOnPanel, {}}}), "once");
}

TEST_F(TouchInput, ScriptsCanReadTheTouchesThemselves) {
  Finger(3, Began, {800, 500});
  Finger(3, Moved, {807, 500});
  // Touches are read by their place in the list, counted from 0, and not by finger id: finger 3 is
  // the one touch there is, so place 1 raises an error.
  Run("touch = Engine.Input.GetTouch(Engine.Input.touchCount - 1)");
  EXPECT_TRUE(Eval<bool>("touch.fingerId == 3 and touch.phase == Engine.TouchPhase.Moved"));
  EXPECT_EQ(Eval<Vector2>("touch.deltaPosition"), Vector2(7, 0));
  EXPECT_THAT(ErrorOf("Engine.Input.GetTouch(1)"), HasSubstr("no touch 1"));
}

}  // namespace
}  // namespace kv

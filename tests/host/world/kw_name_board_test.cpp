/*
 * Places widgets over a mount in the world and checks where they land on the canvas and when they
 * are hidden. A board keeps containers by number, each with a mount, a farthest depth and widgets
 * by type, and UpdateHeadBarPos projects the mounts through the camera in use. Hiding is done
 * through the scale: a hidden widget has scale 0 and a shown one the scale last set on the board.
 * Reasons to hide add up, and widgets come back once none is left.
 */
#include "camera_fixture.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"

namespace kv {
namespace {

// The follow camera stands 4 behind the role and looks along z. Container 7 floats over `mount`.
class NameBoards : public CameraGame {
 protected:
  // With a field of view of 90, half the height seen equals the depth, which keeps the projected
  // points simple. Container 7 allows a depth of up to 30. A widget made without a type is put on
  // the canvas but not into the container.
  void SetUp() override {
    CameraGame::SetUp();
    Run(R"(
      camera.tag = 'MainCamera'
      camera:AddComponent(Engine.Camera).fieldOfView = 90
      KwCamera.SetCamera3D()
      KwCamera.SetByCdoT(0, 4, 10, 2, 0, -10, 60)
      KwCamera.SetCameraAtDefault()

      canvas = Engine.SceneObject('boards')
      canvas:AddComponent(Engine.UI.CanvasScaler).referenceResolution = Engine.Vector2(1334, 750)
      board = canvas:AddComponent(KwNameBoard)
      function Widget(name, type)
        local widget = Engine.SceneObject(name)
        widget.transform:SetParent(canvas.transform, false)
        if type then board:AddWidgetByType(7, type, widget) end
        return widget
      end
      mount = Engine.SceneObject('mount').transform
      board:AddWidgetContainer(7, mount, 30)
      name, hp, bubble = Widget('name', 1), Widget('hp', 2), Widget('bubble', 3))");
    // Pitch 0 and eye height 0 at distance 4: y = 0.06 - 0.05 * 4. The offsets given to Mount
    // count from here.
    ASSERT_THAT(Placed("rig"), IsNear({10, -0.14F, 16}));
  }

  // Offsets are from the rig, which looks along z, so their z is the depth. The update is asked
  // for directly and needs no frame.
  void Mount(const std::string& offset) {
    Run("mount.position = rig.position + V(" + offset + "); board:UpdateHeadBarPos()");
  }
  float Scale(const std::string& widget = "name") {
    return Eval<float>(widget + ".transform.localScale.x");
  }
};

TEST_F(NameBoards, PlacesEveryWidgetInReferenceUnitsCutToTheScreen) {
  // The reference of 1334 by 750 is cut to the screen's shape: 1200 by 600 keeps the width and
  // leaves 1334 / 2 = 667 of height, 900 by 600 keeps the height and leaves 750 * 1.5 = 1125 of
  // width. There the view is 15 wide to each side at depth 10, so x is 0.5 + 10 / 30 = 1 / 1.2 of
  // the width.
  const struct {
    int width;
    Vector3 expected;  // 10 to the right of the middle, and three quarters up
  } kCases[] = {{1200, {1334 * 0.75F, 667 * 0.75F, 10}}, {900, {1125 / 1.2F, 750 * 0.75F, 10}}};
  for (const auto& [width, expected] : kCases) {
    Screen::SetSize(width, 600);
    // Enabling the board anew makes it take up the new screen size.
    Run("board.enabled = false; board.enabled = true");
    Mount("10, 5, 10");
    for (const std::string widget : {"name", "hp", "bubble"}) {
      EXPECT_THAT(Eval<Vector3>(widget + ".transform.localPosition"), IsNear(expected, 0.01F));
    }
  }
  EXPECT_FLOAT_EQ(Eval<float>("board.scaleFactor"), 1334.F / 750);
}

TEST_F(NameBoards, HidesWhatIsNotAheadOrTooFarAndComesBackAtTheLatestScale) {
  Mount("0, 0, 10");
  EXPECT_EQ(Scale(), 0);
  // Container 7 exists already, so adding it again changes nothing: neither the missing mount nor
  // the depth of 1 replaces what it has, as the case at 30 shows.
  Run("board:SetWidgetScale(1); board:AddWidgetContainer(7, nil, 1)");
  // Only the depth along the view counts. 99 to the side at depth 1 is shown although it is far
  // off, while depth 0 counts as not ahead.
  const std::pair<const char*, float> kCases[] = {
      {"0, 0, 30", 1}, {"0, 0, 30.01", 0}, {"99, 0, 1", 1}, {"5, 0, 0", 0}, {"0, 0, -5", 0}};
  for (const auto& [offset, scale] : kCases) {
    Mount(offset);
    EXPECT_EQ(Scale(), scale) << offset;
  }

  // Neither a new scale nor a new widget shows up while the container is hidden; the scale is kept
  // for the next time it is in view.
  Run("board:SetWidgetScale(1.2); late = Widget('late', 2)");
  EXPECT_EQ(Scale() + Scale("late"), 0);
  Mount("0, 0, 10");
  EXPECT_EQ(Scale(), 1.2F);
  EXPECT_EQ(Scale("late"), 1.2F);
}

TEST_F(NameBoards, ShowsOnlyWhileNoReasonToHideIsLeft) {
  Run("board:SetWidgetScale(1); board:SetWidgetActive(7, false, 2)");
  Mount("0, 0, 10");
  EXPECT_EQ(Scale(), 0);
  Mount("0, 0, 50");
  // Reason 2 is withdrawn while the mount is too far away, so the distance alone keeps the widgets
  // hidden until the next update in range.
  Run("board:SetWidgetActive(7, true, 2); assert(not board:GetWidgetsActive(7))");
  EXPECT_EQ(Scale(), 0);
  Mount("0, 0, 10");
  EXPECT_EQ(Scale(), 1);
  EXPECT_TRUE(Eval<bool>("board:GetWidgetsActive(7)"));
}

TEST_F(NameBoards, TakesThePhotoCamerasPoseWhileThatIsEnabled) {
  Run("board:SetWidgetScale(1); CaptureCamera.SetCameraEnable(true, true)");
  Mount("0, 0, 10");  // not ahead of a photo camera that was never placed
  EXPECT_EQ(Scale(), 0);
  Run("CaptureCamera.SetCameraEnable(false, true); board:UpdateHeadBarPos()");
  EXPECT_EQ(Scale(), 1);
}

TEST_F(NameBoards, ProjectsThroughTheGivenCameraAndDoesNothingWithoutAny) {
  Run(R"(board:SetWidgetScale(1)
         other = Engine.SceneObject('other')
         board:SetNameBoardCamera(other:AddComponent(Engine.Camera)))");
  Mount("0, 0, 10");
  // The other camera stands at the origin, so the depth is the mount's own z, 16 + 10.
  EXPECT_NEAR(Eval<float>("name.transform.localPosition.z"), 26, 1e-3);
  // With both cameras gone the update leaves everything as it is; otherwise a mount behind the rig
  // would have hidden the name.
  Run("Engine.Object.DestroyImmediate(other); camera:SetActive(false)");
  Mount("0, 0, -10");
  EXPECT_EQ(Scale(), 1);
}

TEST_F(NameBoards, AnUnknownTypeAddsABubbleButRemovesTheName) {
  // Type 0 goes into the bubble's place when added, but takes out the name when removed. The
  // bubble is pushed out before any scale was set and stays at 0; the name had reached 2 and is
  // put back to 0. Only hp and odd still follow the board to 3.
  Run(R"(odd = Widget('odd', 0)
         board:SetWidgetScale(2)
         board:RemoveWidgetByType(7, 0)
         board:SetWidgetScale(3))");
  EXPECT_THAT((std::vector{Scale(), Scale("hp"), Scale("bubble"), Scale("odd")}),
              ElementsAre(0, 3, 0, 3));
  // Unlike a removed widget, those of a removed container keep the scale they had.
  Run("board:RemoveWidgetContainer(7); board:SetWidgetScale(4); board:UpdateHeadBarPos()");
  EXPECT_EQ(Scale("hp"), 3);
}

TEST_F(NameBoards, SkipsWhatIsDestroyedAndRefusesWhatIsNotThere) {
  Run("Engine.Object.DestroyImmediate(hp); board:SetWidgetScale(1)");
  Mount("0, 0, 10");
  // The mount is moved behind the camera before it is destroyed. The name keeps its scale of 1, so
  // a container without a mount is passed over.
  Run(R"(mount.position = V.zero
         Engine.Object.DestroyImmediate(mount.sceneObject)
         board:UpdateHeadBarPos())");
  EXPECT_EQ(Scale(), 1);

  for (const std::string call : {"AddWidgetByType(8, 1, name)", "RemoveWidgetByType(8, 1)",
                                 "SetWidgetActive(8, true, 2)", "GetWidgetsActive(8)"}) {
    EXPECT_THAT(ErrorOf("board:" + call), HasSubstr("no container 8"));
  }
  // The destroyed hp counts as no widget, although it was never removed.
  EXPECT_THAT(ErrorOf("board:RemoveWidgetByType(7, 2)"), HasSubstr("no widget"));
  EXPECT_THAT(ErrorOf("board:SetWidgetActive(7, false, 32)"), HasSubstr("no bit 32"));
  Run("Engine.SceneObject('bare'):AddComponent(KwNameBoard)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("canvas scaler")));
}

TEST_F(NameBoards, AResponderHandsOverEveryObjectUnderThePointer) {
  // The second SetOnClick replaces the first; had both been kept, error would have been called.
  // The objects arrive front to back, the later child being drawn on top.
  Run(R"(
    local events = Engine.SceneObject('events')
    events:AddComponent(Engine.UI.EventSystem)
    events:AddComponent(Engine.UI.InputModule)
    canvas:AddComponent(Engine.UI.GraphicRaycaster)
    Widget('back'):AddComponent(Engine.UI.ResponseRaycast)
    local responder = Widget('front'):AddComponent(KwNameBoardResponder)
    responder:SetOnClick(error)
    responder:SetOnClick(function(...)
      hit = ''
      for _, object in ipairs({ ... }) do hit = hit .. object.name .. ' ' end
    end))");
  Step();
  Input::QueueTouch(0, TouchPhase::Began, {640, 360});
  Step();
  EXPECT_EQ(Eval<std::string>("hit"), "front back ");
}

}  // namespace
}  // namespace kv

/*
 * Drives the event system with queued touches and mouse input and checks which objects hear which
 * events, in which order. Squares on a canvas carry a Witness, which writes each event it gets to
 * the shared list heard and then runs the test's callback for it. NextFrame runs one frame and
 * hands over the list, emptying it, so each expectation covers what happened since the previous
 * call. The last test skips events and asks for the raycast hits directly.
 */
#include <array>
#include <map>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/device/screen.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/ui/events/any_event_handler.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/events/raycasters.h"
#include "engine/ui/graphics/graphic.h"
#include "support/engine.h"

namespace kv {
namespace {

using enum EventTriggerType;
using enum TouchPhase;

// Indexed by the value of EventTriggerType, so the order here must match the enum's.
constexpr std::array kEventNames{"enter",     "exit",   "down",   "up",     "click",    "drag",
                                 "drop",      "scroll", "update", "select", "deselect", "move",
                                 "potential", "begin",  "end",    "submit", "cancel"};
// Screen positions of squares added at x = -50, 0 and 50, as the canvas's middle is at 100.
constexpr Vector2 kLeft{50, 50};
constexpr Vector2 kMiddle{100, 50};
constexpr Vector2 kRight{150, 50};

std::vector<std::string> heard;

class Witness : public Behaviour, public AnyEventHandler {
  KV_TYPE(Behaviour)

 public:
  // Switches everything off before taking the given types, since a Witness left as it is hears the
  // other events too.
  void TakeOnly(std::initializer_list<EventTriggerType> types) {
    for (std::size_t i = 0; i < kEventNames.size(); ++i) SetTaken(EventTriggerType(i), false);
    Take(types);
  }

  std::map<EventTriggerType, Callback<void(BaseEventData&)>> on;

 private:
  void OnEvent(EventTriggerType type, BaseEventData& data) override {
    // Noted before the callback runs, so an event counts even if its callback throws, and nothing
    // here touches the object after a callback that destroys it.
    heard.push_back(Name() + " " + kEventNames[static_cast<std::size_t>(type)]);
    on[type](data);
  }
};

const Type Witness::kType = Describe<Witness>("Test.EventWitness");

class PointerEvents : public Engine {
 protected:
  PointerEvents() {
    Screen::SetSize(200, 100);
    // The members, canvas included, are made before this body sets the screen size. The update
    // lays them out for the new size before the first input.
    Canvas::ForceUpdateCanvases();
  }

  static SceneObject& AddCanvas() {
    return SceneObject::Create("canvas").AddComponent<GraphicRaycaster>().GetSceneObject();
  }

  // 40 pixels square, at that distance from its parent's middle.
  static Witness& AddSquare(SceneObject& parent, std::string name, float x) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    RectTransform& rectangle = object.AddComponent<MaskableGraphic>().GetRectTransform();
    rectangle.SetSizeDelta({40, 40});
    rectangle.SetAnchoredPosition({x, 0});
    return object.AddComponent<Witness>();
  }

  static std::vector<std::string> NextFrame() {
    Step();
    // Events sent outside a frame, such as by a direct call to the system, are in the list as
    // well.
    return std::exchange(heard, {});
  }
  static std::vector<std::string> Finger(TouchPhase phase, Vector2 position, int id = 0) {
    Input::QueueTouch(id, phase, position);
    return NextFrame();
  }

  InputModule& module = SceneObject::Create("events").AddComponent<InputModule>();
  // Must stay below module, whose creation brings the current event system into being.
  EventSystem& system = *EventSystem::Current();
  SceneObject& canvas = AddCanvas();
};

TEST_F(PointerEvents, AClickNeedsPressAndReleaseOnOneObject) {
  AddSquare(canvas, "a", -50)
      .TakeOnly({PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick});
  AddSquare(canvas, "b", 50).TakeOnly({PointerUp, PointerClick});

  EXPECT_THAT(Finger(Began, kLeft), ElementsAre("a enter", "a down"));
  // The second finger does press b, but b doesn't take the press event.
  EXPECT_THAT(Finger(Began, kRight, 1), IsEmpty());
  EXPECT_THAT(Finger(Ended, kLeft), ElementsAre("a up", "a click", "a exit"));
  // A cancelled touch releases the object without a click.
  EXPECT_THAT(Finger(Canceled, kRight, 1), ElementsAre("b up"));

  Finger(Began, kLeft);
  // The release goes to a, which was pressed, and is no click because the finger is no longer over
  // it. Nothing reaches b.
  EXPECT_THAT(Finger(Ended, kRight), ElementsAre("a exit", "a up"));
}

TEST_F(PointerEvents, QuickClicksOnOneObjectAreCounted) {
  std::vector<int> counts;
  const auto note = [&](BaseEventData& data) {
    counts.push_back(As<PointerEventData>(&data)->clickCount);
  };
  AddSquare(canvas, "a", -50).on[PointerClick] = note;
  AddSquare(canvas, "b", 50).on[PointerClick] = note;
  const auto tap = [](Vector2 position) {
    Finger(Began, position);
    Finger(Ended, position);
  };
  // Three quick taps on a count 1, 2, 3. The tap on b starts again at 1, and so does the next one,
  // since 0.4 s is too long a pause.
  for (const Vector2& position : {kLeft, kLeft, kLeft, kRight}) tap(position);
  Advance(0.4s);
  tap(kRight);
  EXPECT_THAT(counts, ElementsAre(1, 2, 3, 1, 1));
}

TEST_F(PointerEvents, ADragBeyondTheThresholdTakesThePressFromAChildAndDrops) {
  Witness& list = AddSquare(canvas, "list", -50);
  list.TakeOnly({InitializePotentialDrag, BeginDrag, Drag, EndDrag});
  Vector2 delta;
  list.on[Drag] = [&](BaseEventData& data) { delta = As<PointerEventData>(&data)->delta; };
  // The item covers the list and gets the press, but takes no drag events, so these go up to its
  // parent.
  AddSquare(list.GetSceneObject(), "item", 0).TakeOnly({PointerDown, PointerUp, PointerClick});
  AddSquare(canvas, "bin", 50).TakeOnly({Drop});

  EXPECT_THAT(Finger(Began, kLeft), ElementsAre("item down", "list potential"));
  // Moves of 9 and 11 pixels from the press lie on either side of the drag threshold.
  EXPECT_THAT(Finger(Moved, {59, 50}), IsEmpty());
  EXPECT_THAT(Finger(Moved, {61, 50}), ElementsAre("list begin", "item up", "list drag"));
  // The delta counts from the previous position, 61 - 59, and not from the press.
  EXPECT_EQ(delta, Vector2(2, 0));
  EXPECT_THAT(NextFrame(), IsEmpty());
  // The release also moved the finger, so a last drag comes before the drop, and the end comes
  // after it.
  EXPECT_THAT(Finger(Ended, kRight), ElementsAre("list drag", "bin drop", "list end"));
}

TEST_F(PointerEvents, TheMouseHoversAndScrollsWithoutAPress) {
  Witness& parent = AddSquare(canvas, "parent", -50);
  // The child lies at screen x = 150, outside its parent's square, so the parent is entered only
  // through its child.
  AddSquare(parent.GetSceneObject(), "child", 100).TakeOnly({PointerEnter, PointerExit});

  Input::QueueMouseMove(kRight);
  Input::QueueScroll({0, 1});
  // The child doesn't take scrolling, so its parent gets it.
  EXPECT_THAT(NextFrame(), ElementsAre("child enter", "parent enter", "parent scroll"));
  Input::QueueMouseMove(kLeft);
  EXPECT_THAT(NextFrame(), ElementsAre("child exit"));
  Finger(Began, kLeft);
  // No exit is heard when the finger lifts, as the mouse is still over the parent.
  EXPECT_THAT(Finger(Ended, kLeft), ElementsAre("parent up", "parent click"));
  Input::QueueMouseMove(std::nullopt);
  EXPECT_THAT(NextFrame(), ElementsAre("parent exit"));
}

TEST_F(PointerEvents, TheSelectedObjectHearsNavigationUntilAPressElsewhere) {
  Witness& field = AddSquare(canvas, "a", -50);
  field.TakeOnly({Select, Deselect, UpdateSelected, Move, Submit, Cancel});
  system.SetSelectedObject(&field.GetSceneObject());
  // These calls send their events at once, which is why they precede the update that comes with
  // the frame.
  module.Move(MoveDirection::Up);
  module.Submit();
  module.Cancel();
  EXPECT_THAT(Finger(Began, kLeft),
              ElementsAre("a select", "a move", "a submit", "a cancel", "a update"));
  // Nothing lies at this point, so the press clears the selection, after that frame's update was
  // sent.
  EXPECT_THAT(Finger(Began, kRight, 1), ElementsAre("a update", "a deselect"));
  EXPECT_THAT(NextFrame(), IsEmpty());
}

TEST_F(PointerEvents, SwitchingTheSystemOffLetsGoWithoutAClick) {
  AddSquare(canvas, "a", -50);
  Finger(Began, kLeft);
  // 15 pixels start a drag but stay within the square, so only the switching off stands between
  // this release and a drop.
  Finger(Moved, {65, 50});
  system.SetEnabled(false);
  EXPECT_THAT(Finger(Ended, {65, 50}), ElementsAre("a up", "a end", "a exit"));
  EXPECT_THAT(Finger(Began, kLeft), IsEmpty());
}

TEST_F(PointerEvents, AHandlerMayThrowOrDestroyItsObjectOrTheSystem) {
  Witness& first = AddSquare(canvas, "a", -50);
  SceneObject& object = first.GetSceneObject();
  first.on[PointerDown] = [](BaseEventData&) { throw Error(ErrorKind::Argument, "broken"); };
  // Three witnesses share one object. The first one's error is logged and doesn't keep the second
  // from hearing the press; the second destroys the object, so the third never hears it.
  object.AddComponent<Witness>().on[PointerDown] = [&](BaseEventData&) {
    object.DestroyImmediate();
  };
  object.AddComponent<Witness>();
  EXPECT_THAT(Finger(Began, kLeft),
              ElementsAre("a enter", "a enter", "a enter", "a down", "a down"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
  EXPECT_THAT(Finger(Ended, kLeft), IsEmpty());

  // This destroys the event system while it is sending an event. The module and system members
  // must not be used from here on.
  AddSquare(canvas, "b", 50).on[PointerEnter] = [&](BaseEventData&) {
    module.GetSceneObject().DestroyImmediate();
  };
  EXPECT_THAT(Finger(Began, kRight), Contains("b enter"));
  EXPECT_THAT(Finger(Ended, kRight), IsEmpty());
}

TEST_F(PointerEvents, HitsComeFrontToBack) {
  auto& raycaster = SceneObject::Create("eye").AddComponent<PhysicsRaycaster>();
  auto* camera = raycaster.GetSceneObject().GetComponent<Camera>();
  for (const auto& [name, z] :
       {std::pair{"far box", 20.0F}, {"near box", 5.0F}, {"unseen", 2000.0F}}) {
    SceneObject::Create(name).AddComponent<BoxCollider>().GetTransform().SetPosition({0, 0, z});
  }
  SceneObject& inWorld = AddCanvas();
  inWorld.GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
  inWorld.GetComponent<Canvas>()->worldCamera = camera;
  inWorld.GetComponent<Canvas>()->planeDistance = 10;
  AddSquare(inWorld, "board", 0);
  AddSquare(canvas, "under", 0);
  AddSquare(canvas, "over", 0);
  AddSquare(canvas, "glass", 0).GetSceneObject().GetComponent<Graphic>()->raycastTarget = false;
  SceneObject& backdrop = AddCanvas();
  backdrop.GetComponent<Canvas>()->sortingOrder = -1;
  AddSquare(backdrop, "backdrop", 0);
  // No frame runs in this test, so the canvases have to be laid out by hand.
  Canvas::ForceUpdateCanvases();

  const auto namesHit = [&] {
    const auto data = std::make_shared<PointerEventData>();
    data->position = kMiddle;
    std::vector<RaycastResult> hits;
    system.RaycastAll(*data, hits);
    std::vector<std::string> names;
    for (const RaycastResult& hit : hits) names.push_back(hit.sceneObject->Name());
    return names;
  };
  // Canvases drawn straight to the screen come first, by sorting order and then by the later
  // sibling. The rest follow by distance from the camera: 5, the board's plane at 10, then 20.
  // Glass is no target, and the box at 2000 is out of the camera's reach.
  EXPECT_THAT(namesHit(), ElementsAre("over", "under", "backdrop", "near box", "board", "far box"));
  // An empty mask takes away all boxes, and the disabled raycaster takes away over and under.
  raycaster.eventMask = 0;
  canvas.GetComponent<GraphicRaycaster>()->SetEnabled(false);
  EXPECT_THAT(namesHit(), ElementsAre("backdrop", "board"));
}

}  // namespace
}  // namespace kv

/*
 * Sends drag events to a TwirlModule from scripts and measures how far its object turns in each
 * frame. An event just leaves a movement behind, and the following Step applies it, so the tests
 * note the angle, step and compare. Ten units of drag make three degrees, with the sign reversed
 * for yaw.
 */
#include "host/render/twirl_module.h"
#include "engine/base/error.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "support/game.h"

namespace kv {
namespace {

using testing::FloatNear;

class Twirls : public Game {
 protected:
  void SetUp() override {
    Run(R"(twirl = Engine.SceneObject('globe'):AddComponent(TwirlModule)
           function Drag(x, y)
             local data = Engine.UI.PointerEventData()
             data.delta = Engine.Vector2(x, y)
             return data
           end
           function Yaw() return twirl.transform.eulerAngles.y end
           function Pitch() return twirl.transform.eulerAngles.x end)");
    Step();
  }
  // The remainder brings the difference into -180 to 180, so a turn across zero keeps its sign:
  // from 0 to 357 degrees counts as -3.
  static float Turn(float before) {
    const float after = Twirl().EulerAngles().y;
    return std::remainder(after - before, 360.F);
  }
  static const Transform& Twirl() { return SceneObject::Find("globe")->GetTransform(); }
};

TEST_F(Twirls, ADragTurnsTheObjectInTheNextFrame) {
  Run("twirl:beginDrag(nil); twirl:OnPointerDownDelegate(Drag(10, 0))");
  const float before = Twirl().EulerAngles().y;
  Step();
  EXPECT_THAT(Turn(before), FloatNear(-3, 1e-4F));
  // `speed` holds the square of the last step: -3 degrees give 9.
  EXPECT_THAT(Eval<float>("twirl.speed"), FloatNear(9, 1e-4F));
  // A frame without a drag event turns nothing and clears the run-on step.
  const float held = Twirl().EulerAngles().y;
  Step();
  EXPECT_THAT(Turn(held), FloatNear(0, 1e-4F));
  EXPECT_EQ(Eval<float>("twirl.speed"), 0);
}

TEST_F(Twirls, AfterTheReleaseTheTurnRunsOnAndDiesAway) {
  Run("twirl:beginDrag(nil); twirl:endDrag(Drag(10, 0))");
  std::vector<float> steps;
  for (int i = 0; i < 12; ++i) {
    const float before = Twirl().EulerAngles().y;
    Step();
    steps.push_back(Turn(before));
  }
  // At 60 frames a second each step is half the one before: -3, -1.5, -0.75 and so on.
  for (std::size_t i = 0; i < 7; ++i) EXPECT_THAT(steps[i], FloatNear(-3 / std::exp2(i), 1e-4F));
  // Step 8 is -3/256, whose square of about 0.00014 is still above the limit. Step 9 squares to
  // about 0.00003, so it is carried out and nothing follows.
  EXPECT_THAT(steps[9], FloatNear(-3.F / 512, 1e-4F));  // its square is below 0.0001, so the last
  EXPECT_EQ(steps[10], 0);
  EXPECT_EQ(steps.back(), 0);

  // At 30 frames a second the factor is 1, so the turn stops at once.
  Run("twirl:endDrag(Drag(10, 0))");
  float before = Twirl().EulerAngles().y;
  FrameLoop::Step(1.0 / 30);
  EXPECT_THAT(Turn(before), FloatNear(-3, 1e-4F));
  before = Twirl().EulerAngles().y;
  FrameLoop::Step(1.0 / 30);
  EXPECT_THAT(Turn(before), FloatNear(0, 1e-4F));
}

TEST_F(Twirls, TheEndOfADragLeavesItsMovementForTheNextDrag) {
  Run("twirl:pointerBeginDrag(Drag(0, 0)); twirl:pointerEndDrag(Drag(10, 0))");
  // Twenty frames pass, far more than a run-on lasts, and the movement of 10 still turns the
  // object once the next drag begins.
  Step(20);
  Run("twirl:beginDrag(nil)");
  const float before = Twirl().EulerAngles().y;
  Step();
  EXPECT_THAT(Turn(before), FloatNear(-3, 1e-4F));
  const auto axis = std::make_shared<AxisEventData>();
  // Event data of a kind without a pointer's movement is refused with an error.
  EXPECT_THROW(SceneObject::Find("globe")->GetComponent<TwirlModule>()->endDrag(axis.get()), Error);
}

TEST_F(Twirls, VerticalDragsTiltOnlyWhenTheObjectMayTilt) {
  Run("twirl:beginDrag(nil); twirl:OnPointerDownDelegate(Drag(0, 10))");
  Step();
  EXPECT_THAT(Eval<float>("Pitch()"), FloatNear(0, 1e-4F));
  // Tilting is off by default. Upward movement tilts with a positive sign: 10 units give +3
  // degrees.
  Run("twirl.onlyYtwirl = false; twirl:OnPointerDownDelegate(Drag(0, 10))");
  Step();
  EXPECT_THAT(Eval<float>("Pitch()"), FloatNear(3, 1e-3F));
}

TEST_F(Twirls, TheOffsetTurnsFurtherWithoutChangingTheTurn) {
  Run("twirl:beginDrag(nil); twirl:OnPointerDownDelegate(Drag(-100, 0))");
  Step();
  EXPECT_THAT(Eval<float>("Yaw()"), FloatNear(30, 1e-3F));
  Run("twirl:SetOffsetX(90)");
  Step();
  EXPECT_THAT(Eval<float>("Yaw()"), FloatNear(120, 1e-3F));
  Run("twirl:ResetX()");
  Step();
  // The drag gave 30 and the offset 90, together 120. ResetX takes back the dragged part alone,
  // which leaves 90.
  EXPECT_THAT(Eval<float>("Yaw()"), FloatNear(90, 1e-3F));
}

}  // namespace
}  // namespace kv

/*
 * Plays finger touches on buttons, sliders and dropdowns that scripts build on a canvas. The
 * fixture's control function puts an image of fixed size on the canvas and adds the wanted control
 * to it, leaving both in globals. Listeners append to the heard table, and the tests read that
 * record, the image's tint and the presence of the list to see what a touch did.
 */
#include "engine/device/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "support/bundles.h"
#include "support/game.h"

namespace kv {
namespace {

// Each control is 200 by 40, around the middle of the screen.
class Controls : public Game {
 protected:
  static constexpr Vector2 kMiddle{640, 360};

  void SetUp() override {
    folder.Write("resources/pressed.png", PlainPng(2, 2));
    Run(R"(
      UI, V = Engine.UI, Engine.Vector2
      canvas = Engine.SceneObject('Canvas')
      canvas:AddComponent(Engine.Canvas)
      canvas:AddComponent(UI.GraphicRaycaster)
      heard = {}
      function hear(value) heard[#heard + 1] = tostring(value or 'click') end
      function add(parent, type, width, height)
        local object = Engine.SceneObject('Element')
        object.transform:SetParent(parent.transform, false)
        local element = object:AddComponent(type)
        element.rectTransform.sizeDelta = V(width, height)
        return element, object
      end
      function control(type)
        image, object = add(canvas, UI.Image, 200, 40)
        return object:AddComponent(type)
      end)");
  }

  // Each phase gets a step of its own, so a press and its release are never handled together.
  static void Finger(TouchPhase phase, Vector2 fromMiddle) {
    Input::QueueTouch(0, phase, kMiddle + fromMiddle);
    Step();
  }
  static void Tap(Vector2 fromMiddle) {
    Finger(TouchPhase::Began, fromMiddle);
    Finger(TouchPhase::Ended, fromMiddle);
  }
  std::string Heard() { return Eval<std::string>("table.concat(heard, ' ')"); }
  Color Tint() { return Eval<Color>("image.canvasRenderer.color"); }
  static bool IsListOpen() { return SceneObject::Find("dropdown list") != nullptr; }
};

TEST_F(Controls, AButtonShowsItsStateAndClicksOnlyWhileInteractable) {
  Run(R"(
    button = control(UI.Button)
    button.normalColor = Engine.Color(1, 0, 0, 1)
    button.pressedColor = Engine.Color(0, 1, 0, 1)
    button.disabledColor = Engine.Color(0, 0, 1, 1)
    button.onClick:AddListener(hear))");
  Step();
  EXPECT_EQ(Tint(), Color(1, 0, 0, 1));
  Finger(TouchPhase::Began, {});
  EXPECT_EQ(Tint(), Color(0, 1, 0, 1));
  // The button reaches 20 from its middle, so at 100 the finger has left it; letting go there must
  // not click.
  Finger(TouchPhase::Moved, {0, 100});
  EXPECT_NE(Tint(), Color(0, 1, 0, 1));
  Finger(TouchPhase::Ended, {0, 100});
  EXPECT_EQ(Heard(), "");
  Tap({});
  EXPECT_EQ(Heard(), "click");

  Run("button.interactable = false");
  Tap({});
  EXPECT_EQ(Heard(), "click");
  EXPECT_EQ(Tint(), Color(0, 0, 1, 1));
  Run("button.enabled = false");
  // Disabling the component takes its tint off the image, unlike the step before, which shows the
  // disabled colour.
  EXPECT_EQ(Tint(), kWhite);
}

TEST_F(Controls, ASpriteSwapLastsAsLongAsThePress) {
  Run(R"(
    button = control(UI.Button)
    button.transition = UI.Selectable.Transition.SpriteSwap
    button.pressedSprite = Engine.Sprite(Engine.Resources.Load('pressed')))");
  Step();
  // The image has no sprite of its own, so whether it has a texture tells if the pressed sprite is
  // in place. The tint must stay white in this mode.
  const auto& image = *Eval<UIImage*>("image");
  Finger(TouchPhase::Began, {});
  EXPECT_TRUE(image.MainTexture());
  EXPECT_EQ(Tint(), kWhite);
  Finger(TouchPhase::Ended, {});
  EXPECT_FALSE(image.MainTexture());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
  Run(R"(
    slider = control(UI.Slider)
    slider.fillRect = add(object, UI.Image, 0, 40).rectTransform
    slider.handleRect = add(object, UI.Image, 40, 40).rectTransform
    slider.minValue, slider.maxValue, slider.wholeNumbers = 100, 200, true
    slider.onValueChanged:AddListener(hear))");
  Step();
  // The track runs from -100 to 100, so -49.5 is 50.5 of 200 along it. That gives 125.25, rounded
  // to 125, with a fill of 50 and the handle at 640 - 50.
  Tap({-49.5F, 0});  // on the track: the handle jumps there
  EXPECT_EQ(Eval<float>("slider.fillRect.rect.width"), 50);
  EXPECT_EQ(Eval<float>("slider.handleRect.position.x"), 590);

  // The handle's middle is at -50, so the grip is 10 off it. Moving to -38 puts the middle at -48,
  // which is 126; the far move stops at 200.
  Finger(TouchPhase::Began, {-40, 0});  // on the handle, off its middle: it stays
  Finger(TouchPhase::Moved, {-38, 0});
  Finger(TouchPhase::Moved, {400, 90});
  Finger(TouchPhase::Ended, {400, 90});
  // The value that is not a number is ignored and 999 is held at 200, so neither is heard. The
  // lower maximum pulls the value to 150.
  Run("slider.value = 0/0  slider.value = 999  slider.maxValue = 150  slider.interactable = false");
  Tap({-90, 0});
  EXPECT_EQ(Heard(), "125 126 200 150");

  // Both ends are now 100, and an empty range must give an empty fill.
  Run("slider.maxValue = 100");
  EXPECT_EQ(Eval<float>("slider.fillRect.rect.width"), 0);
}

TEST_F(Controls, ADropdownListCoversOtherControlsUntilAChoiceOrAClickElsewhere) {
  Run(R"(
    dropdown = control(UI.Dropdown)
    dropdown.captionText = add(object, UI.Text, 200, 40)
    dropdown:AddOptions({'one', 'two'})
    dropdown:AddOptions({'三'})
    dropdown.onValueChanged:AddListener(hear)
    local below = control(UI.Button)
    below.rectTransform.anchoredPosition = V(150, -120)
    below.onClick:AddListener(function() hear('below') end))");
  Step();
  Tap({});
  ASSERT_TRUE(IsListOpen());
  // This point is on the button below but outside the list. The tap only closes the list, and the
  // button stays silent.
  Tap({200, -120});
  EXPECT_FALSE(IsListOpen());
  EXPECT_EQ(Eval<std::string>("dropdown.captionText.text"), "one");

  Tap({});
  // The rows are 40 high and start under the control, so -120 is the middle of the third, index 2.
  // The button lies beneath this point too, but the list takes the tap.
  Tap({80, -120});
  EXPECT_FALSE(IsListOpen());
  EXPECT_EQ(Heard(), "2");
  EXPECT_EQ(Eval<std::string>("dropdown.captionText.text"), "三");

  Run("dropdown:ClearOptions()");
  Tap({});
  EXPECT_FALSE(IsListOpen());
  Run("assert(dropdown.value == 0 and dropdown.captionText.text == '')");
}

TEST_F(Controls, ALongDropdownListStaysOnTheScreenAndGoesWithItsOwner) {
  Run(R"(
    dropdown = control(UI.Dropdown)
    for i = 1, 60 do dropdown:AddOptions({'world ' .. i}) end)");
  Step();
  Tap({});
  // The screen is 720 high and holds 18 rows of 40 in a column, so this is option 3 * 18 + 6 = 60,
  // index 59.
  Tap({639, 141});  // the sixth row of the fourth column
  EXPECT_EQ(Eval<int>("dropdown.value"), 59);

  Tap({});
  ASSERT_TRUE(IsListOpen());
  // The list must go with its dropdown, even though nothing was chosen.
  Run("Engine.Object.DestroyImmediate(object)");
  Step();
  EXPECT_FALSE(IsListOpen());
}

}  // namespace
}  // namespace kv

/*
 * Runs one floating damage number built from a JSON template and checks its scale, height and
 * opacity frame by frame. RunAnimation places the number's holder on the canvas from a world point
 * seen through the main camera, writes the text and starts the clock; after that each step moves
 * the animation on by 1/60 s. The curves are straight lines, so every expected value is a plain
 * fraction of the elapsed time. Show has to come before the first call of At.
 */
#include "host/world/kw_head_float_animation.h"

#include "engine/ui/graphics/text.h"
#include "support/game.h"

namespace kv {
namespace {

// A damage number that moves for 0.5 s after 0.1 s and grows for 0.3 s: 0.6 s in all, fading
// from 0.18 s on. Its holder is placed over the mount, whose camera looks along z.
class HeadTexts : public Game {
 protected:
  // Tangents of 1 between (0, 0) and (1, 1) make the curve a straight line. No start is given for
  // the move and no end for the scale: the number starts from its own y of 10 and grows to its own
  // scale of 2.
  void SetUp() override {
    const std::string linear =
        R"([{"time": 0, "value": 0, "inTangent": 1, "outTangent": 1},
            {"time": 1, "value": 1, "inTangent": 1, "outTangent": 1}])";
    folder.Write("resources/damage.prefab", R"({"name": "holder", "children": [{
      "name": "number", "position": [0, 10, 0], "scale": [2, 2, 2], "components": [
        {"type": "SdfTextUI", "color": [1, 0, 0, 0]},
        {"type": "KwHeadFloatAnimation", "moveUpdate": true, "moveDuration": 0.5,
         "moveDelay": 0.1, "moveTo": [0, 110, 0], "moveCurve": )" +
                                                linear + R"(, "scaleUpdate": true,
         "scaleDuration": 0.3, "scaleFrom": [0, 0, 0], "scaleCurve": )" +
                                                linear + R"(, "colorUpdate": true}]}]})");
    Run(R"(
      camera = Engine.SceneObject('camera')
      canvas = Engine.SceneObject('canvas'):AddComponent(Engine.Canvas)
      function Number()
        local holder = Engine.Object.Instantiate(Engine.Resources.Load('damage'))
        holder:AddComponent(Engine.RectTransform)
        holder.transform:SetParent(canvas.transform, false)
        return holder.transform:GetChild(0):GetComponent(KwHeadFloatAnimation)
      end
      number = Number())");
  }

  // The tag and the camera are added only here, so until Show is called the scene has no main
  // camera, which the last test needs.
  void Show() {
    Run(R"(camera.tag = 'MainCamera'
           camera:AddComponent(Engine.Camera)
           number:RunAnimation(Engine.Vector3(2, 1, 10), '-128', Engine.Vector2(1334, 750)))");
  }

  // Steps until the animation has used the time given, and gives what it shows then.
  struct Shown {
    float scale;
    float y;
    // Taken from the canvas renderer, not from the text's colour.
    float alpha;
  };
  // The first step after Show still shows time 0, so frame n needs n + 1 steps: At(0) steps once
  // and At(9) nine times more. Frames must be asked for in rising order, since only the difference
  // is stepped.
  Shown At(int frames) {
    Step(frames + 1 - shownFrames_);
    shownFrames_ = frames + 1;
    return {Eval<float>("number.transform.localScale.x"),
            Eval<float>("number.transform.localPosition.y"),
            Eval<float>("number.sceneObject:GetComponent(Engine.CanvasRenderer).alpha")};
  }

 private:
  // Steps made so far. Show does not reset it, so At counts from the first Show of a test.
  int shownFrames_ = 0;
};

TEST_F(HeadTexts, ItsLengthComesFromItsTemplate) {
  EXPECT_FLOAT_EQ(Eval<float>("number:GetDuration()"), 0.42F);
  // The length was settled when the number was made from its template, and a later change to a
  // field does not move it. It equals the time spent fading, 0.6 - 0.18.
  Run("number.moveDelay = 5");
  EXPECT_FLOAT_EQ(Eval<float>("number:GetDuration()"), 0.42F);
}

TEST_F(HeadTexts, ItFloatsOverTheMountAndGrowsMovesAndFadesAlongItsCurves) {
  Show();
  const Vector2 holder = Eval<Vector2>("number.transform.parent.anchoredPosition");
  const Vector3 viewport = Eval<Vector3>(
      "camera:GetComponent(Engine.Camera):WorldToViewportPoint(Engine.Vector3(2, 1, 10))");
  // A point right of the middle, so that a holder left at the centre would fail the checks below.
  ASSERT_GT(viewport.x, 0.5F);
  EXPECT_NEAR(holder.x, 1334 * viewport.x, 1e-3);
  EXPECT_NEAR(holder.y, 750 * viewport.y, 1e-3);
  EXPECT_EQ(Eval<std::string>("number.sceneObject:GetComponent(SdfTextUI).text"), "-128");
  // The template's alpha is 0; starting the animation makes the text opaque.
  EXPECT_EQ(Eval<float>("number.sceneObject:GetComponent(SdfTextUI).color.a"), 1);
  // Before the first step the number still has its full scale; the curve takes it to 0 in the
  // first frame.
  EXPECT_EQ(Eval<float>("number.transform.localScale.x"), 2);

  // Frame 11 is 0.18333 s: scale 2 * 0.18333 / 0.3, y = 10 + 100 * 0.08333 / 0.5, alpha (0.6 -
  // 0.18333) / 0.42. The growth is over by frame 18, so the scale then stays at 2.
  const struct {
    int frame;  // of 1/60 s
    float scale;
    float y;
    float alpha;
  } kCases[] = {
      {0, 0, 10, 1},
      {9, 1, 20, 1},  // half grown, and moving
      {10, 1.11111F, 23.33333F, 1},
      {11, 1.22222F, 26.66667F, 0.99206F},  // fading
      {21, 2, 60, 0.59524F},
      {35, 2, 106.66667F, 0.03968F},
  };
  for (const auto& [frame, scale, y, alpha] : kCases) {
    const Shown shown = At(frame);
    EXPECT_NEAR(shown.scale, scale, 1e-4) << frame;
    EXPECT_NEAR(shown.y, y, 1e-3) << frame;
    EXPECT_NEAR(shown.alpha, alpha, 1e-4) << frame;
  }
  // Frame 37 is 0.61667 s, the first one clearly past 0.6.
  EXPECT_EQ(At(37).scale, 0);  // hidden once its time has passed
  EXPECT_EQ(At(50).scale, 0);

  // The end left a scale of 0, so a second run has to restore the template's 2 and not start from
  // what it finds.
  Show();  // again
  EXPECT_EQ(Eval<float>("number.transform.localScale.x"), 2);
}

TEST_F(HeadTexts, WithoutACameraNothingHappensAndWithoutARectangleAboveItFails) {
  // Returns before it writes the text, so a number without a camera stays empty.
  Run("number:RunAnimation(Engine.Vector3(0, 0, 10), 'x', Engine.Vector2(100, 100))");
  EXPECT_EQ(Eval<std::string>("number.sceneObject:GetComponent(SdfTextUI).text"), "");

  // The camera must exist here, or the call would return early and never reach the missing
  // rectangle.
  Run(R"(camera.tag = 'MainCamera'
         camera:AddComponent(Engine.Camera)
         number.transform:SetParent(Engine.SceneObject('plain').transform, false))");
  EXPECT_THAT(ErrorOf("number:RunAnimation(Engine.Vector3(0, 0, 10), 'x', Engine.Vector2(1, 1))"),
              HasSubstr("rectangle"));
}

}  // namespace
}  // namespace kv

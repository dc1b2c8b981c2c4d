/*
 * Checks what the player sees while shots and fades run, by reading pixels back from the rendered
 * frame. The game's own camera clears to green and the shots' cameras to red and blue, so one
 * pixel tells which camera is showing. Tests move time with Step and then call Shown, which itself
 * runs one more frame.
 */
#include "engine/cutscene/shot.h"

#include "engine/cutscene/fade_template.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/ui/graphics/canvas.h"
#include "noting_items.h"
#include "support/pixels.h"

namespace kv {
namespace {

class Shots : public Engine {
 protected:
  Shots() {
    Screen::SetSize(64, 36);
    game.backgroundColor = kGreen;
  }

  static Color Shown() {
    Step();
    // The middle pixel of the 64 by 36 screen.
    return Gpu::ReadPixels(nullptr).GetPixel(32, 18);
  }

  Camera& game = SceneObject::Create("game").AddComponent<Camera>();
};

// The cameras of the shots stand in the cutscene: one that looks red, and one blue.
std::string ShotsFrom(float first, float second) {
  // Takes the start times of the two shots. The first lasts until the second begins: 0.05 and 0.25
  // give red from 0.05 to 0.25 and blue from 0.25 to 0.45. Both cameras start disabled, so neither
  // shows before its shot.
  return fmt::format(
             R"({{"name": "Cameras", "children": [
           {{"name": "Red", "id": "red", "components": [{{"type": "Camera", "enabled": false,
             "depth": 1, "backgroundColor": [1, 0, 0]}}]}},
           {{"name": "Blue", "id": "blue", "components": [{{"type": "Camera", "enabled": false,
             "depth": 1, "backgroundColor": [0, 0, 1]}}]}}]}}, )") +
         Group(
             "Director", R"({"type": "Cutscene.TrackGroup"})",
             {Item("close", "Cutscene.Shot",
                   fmt::format(R"("fireTime": {}, "duration": {}, "camera": {{"object": "red"}})",
                               first, second - first)),
              Item("wide", "Cutscene.Shot",
                   fmt::format(R"("fireTime": {}, "duration": 0.2, "camera": {{"object": "blue"}})",
                               second))});
}

TEST_F(Shots, ShowTheSceneThroughTheirCamerasWhileTheyRun) {
  Cutscene& cutscene = LoadCutscene(ShotsFrom(0.05F, 0.25F));
  ASSERT_EQ(Cutscene::Find("Intro"), &cutscene);
  Camera& red =
      *cutscene.GetTransform().Find("Cameras/Red")->GetSceneObject().GetComponent<Camera>();
  EXPECT_THAT(Shown(), IsColor(kGreen));
  EXPECT_EQ(Cutscene::CurrentShotCamera(), nullptr);

  cutscene.Play();
  // With the frame that Shown adds, the checks fall at 6 / 60 = 0.1 in the red shot, 17 / 60 =
  // 0.283 in the blue one, and 30 / 60 = 0.5 after both.
  Step(5);
  EXPECT_THAT(Shown(), IsColor(kRed));
  EXPECT_EQ(Cutscene::CurrentShotCamera(), &red);
  Step(10);
  EXPECT_THAT(Shown(), IsColor(kBlue)) << "the next shot takes over where the first ends";
  // A shot switches its camera off again when it ends.
  EXPECT_FALSE(red.IsEnabled());
  Step(12);
  EXPECT_THAT(Shown(), IsColor(kGreen));
  EXPECT_EQ(Cutscene::CurrentShotCamera(), nullptr);

  cutscene.Play();
  Step(5);
  EXPECT_EQ(Cutscene::CurrentShotCamera(), &red);
  // Stopping in the middle of a shot must give the screen back just as its end does.
  cutscene.Stop();
  EXPECT_THAT(Shown(), IsColor(kGreen));
  EXPECT_EQ(Cutscene::CurrentShotCamera(), nullptr);
  // An object of that name exists, but it has no cutscene on it.
  EXPECT_EQ(Cutscene::Find("Cameras"), nullptr);
}

TEST_F(Shots, TheFadeTemplateCoversTheScreenAboveEveryCanvas) {
  Canvas& other = SceneObject::Create("other").AddComponent<Canvas>();
  other.sortingOrder = 1000;
  SceneObject& fade = FadeTemplate::Instantiate();
  EXPECT_GT(fade.GetComponent<Canvas>()->sortingOrder, other.sortingOrder);
  UIImage* image = FadeTemplate::ImageOf(fade);
  ASSERT_TRUE(image);
  EXPECT_FALSE(image->raycastTarget);
  EXPECT_THAT(Shown(), IsColor(kGreen)) << "it is clear until told otherwise";

  image->SetColor({0, 0, 0, 0.5F});
  // Black at half strength over green leaves 1 * (1 - 0.5) = 0.5 of the green.
  EXPECT_THAT(Shown(), IsColor({0, 0.5F, 0, 1}));
  image->SetColor(kBlue);
  const Image screen = (Step(), Gpu::ReadPixels(nullptr));
  // All four corners, so an image that is too small or off centre would show green in one of them.
  for (const auto& [x, y] : {std::pair{0, 0}, {63, 35}, {0, 35}, {63, 0}}) {
    EXPECT_THAT(screen.GetPixel(x, y), IsColor(kBlue)) << x << ", " << y;
  }

  FadeTemplate::resourceName = "cutscene/none";
  EXPECT_THAT(FailureOf([] { FadeTemplate::Instantiate(); }),
              HasSubstr("no fade template \"cutscene/none\""));
}

}  // namespace
}  // namespace kv

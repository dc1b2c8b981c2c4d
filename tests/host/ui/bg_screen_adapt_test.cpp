/*
 * Checks how BGScreenAdapt scales a background to the screen. The fixture puts a 2048 by 1024
 * rectangle under a canvas, and each test changes the screen, size or mode, calls Refit to
 * announce a new resolution and reads the resulting scale.
 */
#include "host/ui/bg_screen_adapt.h"

#include "engine/device/screen.h"
#include "engine/scene/scene_object.h"
#include "support/game.h"

namespace kv {
namespace {

using Mode = BGScreenAdapt::Mode;

class BackgroundFit : public Game {
 protected:
  // The component fits as soon as it is added, so the screen, the parent canvas and the size must
  // be set first.
  void SetUp() override {
    Boot();
    Screen::SetSize(1920, 1080);
    canvas = SceneObject::Create("canvas").AddComponent<Canvas>();
    SceneObject& background = SceneObject::Create("background");
    rect = background.AddComponent<RectTransform>();
    rect->SetParent(&canvas->GetTransform(), false);
    rect->SetSizeDelta({2048, 1024});
    fit = background.AddComponent<BGScreenAdapt>();
  }

  Vector3 Refit() {
    Run("KvUtil.SetScreenResolutionChanged()");
    return rect->LocalScale();
  }

  Handle<Canvas> canvas;
  Handle<RectTransform> rect;
  Handle<BGScreenAdapt> fit;
};

TEST_F(BackgroundFit, EachModeChoosesItsAxis) {
  // The scale is screen length / canvas factor / background length on one axis: 1920 / 2 / 2048 =
  // 0.46875 by width. The last case has an unknown mode and keeps the scale of the case before it,
  // so the order matters.
  const struct {
    int width;
    Mode mode;
    float canvasFactor;
    float expected;
  } kCases[] = {
      {1920, Mode::FullScreen, 1, 1.0546875F}, {1920, Mode::NoShield, 1, 0.9375F},
      {2400, Mode::FullScreen, 1, 1.171875F},  {2400, Mode::NoShield, 1, 1.0546875F},
      {1920, Mode::AlwaybyWidth, 2, 0.46875F}, {2400, Mode::AlwaysbyHeight, 2, 0.52734375F},
      {1920, Mode{7}, 1, 0.52734375F},  // as it was
  };
  for (const auto& [width, mode, canvasFactor, expected] : kCases) {
    Screen::SetSize(width, 1080);
    canvas->SetScaleFactor(canvasFactor);
    fit->mode = mode;
    EXPECT_EQ(Refit(), Vector3(expected)) << width << " in mode " << static_cast<int>(mode);
  }
}

TEST_F(BackgroundFit, AtTheDesignAspectCoveringGoesByWidthAndFittingByHeight) {
  Screen::SetSize(2160, 1080);
  // A square tells the axes apart: 2160 / 1080 = 2 by width, 1080 / 1080 = 1 by height.
  rect->SetSizeDelta({1080, 1080});
  EXPECT_EQ(Refit().x, 2);
  fit->mode = Mode::NoShield;
  EXPECT_EQ(Refit().x, 1);
}

TEST_F(BackgroundFit, FitsWhenEnabledAndStartedAndListensUntilDestroyed) {
  EXPECT_EQ(rect->LocalScale().x, 1.0546875F);
  rect->SetSizeDelta({1, 540});
  Step();
  EXPECT_EQ(rect->LocalScale().x, 2);
  fit->SetEnabled(false);
  rect->SetSizeDelta({1, 360});
  EXPECT_EQ(Refit().x, 3);
  // A height of zero gives no usable scale, so the last one, 1080 / 360 = 3, stays.
  rect->SetSizeDelta({1, 0});
  EXPECT_EQ(Refit().x, 3);
  fit->DestroyImmediate();
  EXPECT_FALSE(BGScreenAdapt::screenResolutionChanged);
}

TEST_F(BackgroundFit, WithoutACanvasItComplainsOnceAndNeverFits) {
  SceneObject& stray = SceneObject::Create("stray");
  stray.AddComponent<RectTransform>();
  stray.AddComponent<BGScreenAdapt>();
  Step();
  Refit();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("没有找到父Canvas!!!")));
  EXPECT_EQ(stray.GetTransform().LocalScale().x, 1);
}

}  // namespace
}  // namespace kv

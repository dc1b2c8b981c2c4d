/*
 * Checks how turning an object by dragging drives a looping sound. A drag opens a channel, the
 * twirl's turn per frame becomes a speed from 0 to 1, and that speed is passed to the channel as
 * its Velocity parameter. When the turn dies away the first channel is stopped and removed. Most
 * tests call the Lua methods directly, while the last one sends touches through the input system.
 */
#include "host/render/slider_sound_controller.h"
#include "engine/device/input.h"
#include "engine/scene/scene_object.h"
#include "host/sound/sound_game.h"

namespace kv {
namespace {

using testing::FloatNear;

class DragSounds : public SoundGame {
 protected:
  void SetUp() override {
    Run(R"(local globe = Engine.SceneObject('globe')
           twirl = globe:AddComponent(TwirlModule)
           slider = globe:AddComponent(SliderSoundController)
           slider.FMODEventPath = 'event:/Whoosh'
           function Drag(x)
             local data = Engine.UI.PointerEventData()
             data.delta = Engine.Vector2(x, 0)
             return data
           end
           function Channels() return #slider.m_listChannel end
           function Velocity() return slider.m_listChannel[1].EventEmitter:GetParameter('Velocity') end)");
    Step();
  }
  // Turns the twirl by `degrees` each frame while the drag lasts.
  void Turn(float degrees, int frames) {
    for (int i = 0; i < frames; ++i) {
      // The twirl turns by -0.3 degrees for each pixel dragged, so the wanted angle is divided by
      // that: 3 degrees need a drag of -10.
      Run(fmt::format("twirl:OnPointerDownDelegate(Drag({}))", -degrees / 0.3F));
      Step();
    }
  }
};

TEST_F(DragSounds, TheTurningSpeedBecomesTheVelocityOfTheSound) {
  Run("twirl:beginDrag(nil); slider:beginDrag(nil)");
  Turn(1, 6);  // a squared turn of 1 a frame
  // The speed is (log10(squared turn) + 4) / 6. A squared turn of 1 gives 4 / 6, and one of 100
  // gives 6 / 6 = 1.
  EXPECT_THAT(Eval<float>("slider.speed"), FloatNear(2.F / 3, 1e-4F));
  EXPECT_THAT(Eval<float>("Velocity()"), FloatNear(2.F / 3, 1e-4F));
  const double brisk = MixedRms(1);
  Turn(10, 6);  // a squared turn of 100: the top of the range
  EXPECT_THAT(Eval<float>("Velocity()"), FloatNear(1, 1e-4F));
  // The level follows the velocity in proportion: 1 / (2 / 3) = 1.5.
  EXPECT_THAT(SettledRms(1) / brisk, testing::DoubleNear(1.5, 0.05));

  // While the finger rests, the value falls off gently and the sound goes on.
  Step(6);
  const float resting = Eval<float>("slider.speed");
  EXPECT_LT(resting, 1);
  // 0.98^8 is about 0.851, so the bound leaves room for eight fixed steps.
  EXPECT_GT(resting, 0.85F);  // 2 % for each fixed step of 0.02 s
  EXPECT_EQ(Eval<int>("Channels()"), 1);
  EXPECT_TRUE(Eval<bool>("slider.m_listChannel[1].IsPlaying"));

  // Released without movement, the turn is 0 at once: the sound stops and its channel goes.
  Run("twirl:endDrag(Drag(0))");
  Step(3);
  EXPECT_EQ(Eval<float>("slider.speed"), 0);
  EXPECT_EQ(Eval<int>("Channels()"), 0);
}

TEST_F(DragSounds, OnlyTheFirstChannelStopsWhenTheTurnDiesAway) {
  Run("twirl:beginDrag(nil); slider:beginDrag(nil); slider:beginClickPlay('event:/Tone')");
  EXPECT_EQ(Eval<int>("Channels()"), 2);
  // The new channel plays the component's own event path, not the one passed to the call.
  EXPECT_EQ(Eval<std::string>("slider.m_listChannel[2].EventEmitter.Event"), "event:/Whoosh");
  Turn(1, 3);
  Run("twirl:endDrag(Drag(-10))");  // a run-on of 3 degrees, halved each frame
  // Thirty halvings leave about 3e-9 of the 3 degrees, far below any audible turn.
  Step(30);
  EXPECT_EQ(Eval<int>("Channels()"), 1);
  // The list closes up, so the channel that was second is now first and still sounds.
  EXPECT_TRUE(Eval<bool>("slider.m_listChannel[1].IsPlaying"));
}

TEST_F(DragSounds, DisablingStopsAndRemovesEveryChannel) {
  Run("slider:beginDrag(nil); slider:beginDrag(nil); slider.enabled = false");
  EXPECT_EQ(Eval<int>("Channels()"), 0);
  EXPECT_EQ(SettledRms(2), 0);
  Run("slider.FMODEventPath = ''; slider.enabled = true; slider:beginDrag(nil)");
  EXPECT_EQ(Eval<int>("Channels()"), 0);
}

TEST_F(DragSounds, WithoutATwirlTheChannelsAreLeftAlone) {
  Run(R"(lone = Engine.SceneObject('lone'):AddComponent(SliderSoundController)
         lone.FMODEventPath = 'event:/Beep')");
  Step();
  Run("lone:beginDrag(nil)");
  Advance(0.5s);
  // Nothing turns here, so no turn can die away: the channel stays listed even when its sound is
  // no longer playing.
  EXPECT_EQ(Eval<int>("#lone.m_listChannel"), 1);
  EXPECT_FALSE(Eval<bool>("lone.m_listChannel[1].IsPlaying"));
}

TEST_F(DragSounds, AnInjectedDragTurnsTheObjectAndDrivesItsSound) {
  // The toy stands straight ahead of the main camera, with a collider for the touch to hit. No Lua
  // call starts the drag here; both components have overrideLuaControl set.
  Run(R"(local eye = Engine.SceneObject('eye')
         eye.tag = 'MainCamera'
         eye:AddComponent(Engine.Camera)
         local toy = Engine.SceneObject('toy')
         toy.transform.position = Engine.Vector3(0, 0, 5)
         toy:AddComponent(Engine.BoxCollider)
         toyTwirl = toy:AddComponent(TwirlModule)
         toyTwirl.overrideLuaControl = true
         toySound = toy:AddComponent(SliderSoundController)
         toySound.overrideLuaControl = true
         toySound.FMODEventPath = 'event:/Whoosh')");
  Step();
  const Vector2 centre{640, 360};
  Input::QueueTouch(0, TouchPhase::Began, centre);
  Step();
  EXPECT_EQ(Eval<int>("#toySound.m_listChannel"), 1);  // the press started the sound
  std::vector<float> velocities;
  for (int i = 1; i <= 20; ++i) {
    // Positions are absolute, so each one lies 10 pixels beyond the last.
    Input::QueueTouch(0, TouchPhase::Moved, centre + Vector2(10.F * static_cast<float>(i), 0));
    Step();
    velocities.push_back(
        Eval<float>("toySound.m_listChannel[1].EventEmitter:GetParameter('Velocity')"));
  }
  EXPECT_TRUE(Eval<bool>("toyTwirl.isDragging"));
  // Twenty moves turn it by about 60 degrees, from 0 back to around 300, well past the bound of
  // 330.
  EXPECT_LT(Eval<float>("toyTwirl.transform.eulerAngles.y"), 360 - 30);  // 10 px a frame, 3 degrees
  // 3 degrees a frame squared is 9: (log10(9) + 4) / 6.
  EXPECT_THAT(velocities.back(), FloatNear((std::log10(9.F) + 4) / 6, 1e-3F));
  EXPECT_GT(MixedRms(2), 0.1);

  // The finger lifts where the last move left it, 200 pixels out, so the release adds no movement
  // of its own.
  Input::QueueTouch(0, TouchPhase::Ended, centre + Vector2(200, 0));
  Advance(1s);
  EXPECT_FALSE(Eval<bool>("toyTwirl.isDragging"));
  EXPECT_EQ(Eval<int>("#toySound.m_listChannel"), 0);
  EXPECT_EQ(SettledRms(2), 0);
}

}  // namespace
}  // namespace kv

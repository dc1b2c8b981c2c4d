/*
 * Plays events through the sound module and its channels and checks them by script state, by the
 * mixed signal and by the engine's counts of instances and voices. A module keeps a pool of
 * emitters, and Play() returns the one it used; a channel plays through a module and can tie an
 * action to an entry of an event trigger. The beep ends by itself within 0.3 s and the tone fades
 * out after a stop, so the tests advance time to reach each state.
 */
#include "host/sound/fmod_sound_module.h"
#include "engine/audio/sound_events.h"
#include "engine/base/error.h"
#include "engine/device/input.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_object.h"
#include "host/sound/fmod_sound_channel.h"
#include "host/sound/sound_game.h"

namespace kv {
namespace {

class SoundModules : public SoundGame {
 protected:
  void SetUp() override {
    Run(R"(module = Engine.SceneObject('voice'):AddComponent(FMODSound.FMODSoundModule)
           function Pool() return #module.eventEmitter end)");
  }
};

TEST_F(SoundModules, ThePoolGrowsOnlyWhileEveryEmitterPlays) {
  Run("first = module:Play('event:/Beep', false, false); second = module:Play('event:/Beep', "
      "false, false)");
  EXPECT_EQ(Eval<int>("Pool()"), 2);
  EXPECT_TRUE(Eval<bool>("first ~= second and first:IsPlaying() and second:IsPlaying()"));
  Advance(0.3s);
  // Both sounds have ended by now, and the module takes the first idle emitter instead of adding a
  // third.
  EXPECT_TRUE(Eval<bool>("module:Play('event:/Beep', false, false) == first"));
  Advance(0.3s);
  // An empty path plays the emitter's last event again.
  EXPECT_TRUE(Eval<bool>("module:Play('', false, false) == first and first:IsPlaying()"));
  EXPECT_EQ(Eval<std::string>("first.Event"), "event:/Beep");
  EXPECT_EQ(Eval<int>("Pool()"), 2);
  // An unknown path plays nothing, and the emitter is taken again next time.
  Advance(0.3s);
  EXPECT_TRUE(
      Eval<bool>("module:Play('event:/Nowhere', false, false) == first and not first:IsPlaying()"));
  EXPECT_TRUE(Eval<bool>("module:Play('event:/Beep', false, false) == first"));
}

// A module on a walker whose clip asks for a sound at 0.1 s.
class WalkingSoundModules : public SoundModules {
 protected:
  void SetUp() override {
    folder.Write("resources/anim/step.asset", R"({"type": "Engine.AnimationClip", "loop": true,
        "events": [{"time": 0.1, "functionName": "PlayOneShotAnim",
                    "stringParameter": "event:/Beep"}]})");
    folder.Write("resources/anim/walker.asset", R"({"type": "Engine.AnimatorController",
        "layers": [{"name": "Base", "states": [{"name": "Walk", "clip": {"asset": "anim/step.asset"}}]}]})");
    // An override replaces the base setup, so it must be called here or `module` and Pool() would
    // not exist.
    SoundModules::SetUp();
  }
};

TEST_F(WalkingSoundModules, AnAnimationEventPlaysThePathThatItCarries) {
  Run(R"(module.sceneObject:AddComponent(Engine.Animator).runtimeAnimatorController =
           Engine.Resources.Load('anim/walker'))");
  // Long enough to pass the clip's event at 0.1 s, yet short enough that the beep started there
  // still plays.
  Advance(0.2s);
  EXPECT_TRUE(Eval<bool>("Pool() == 1 and module.eventEmitter[1]:IsPlaying()"));
  EXPECT_EQ(Eval<std::string>("module.eventEmitter[1].Event"), "event:/Beep");
}

TEST_F(SoundModules, StopsGoByExactPathOrReachEveryEmitter) {
  // Case counts in the path: 'event:/tone' stops nothing. An empty path or nil, by contrast, stops
  // every emitter of the module.
  Run(R"(tone = module:Play('event:/Tone', false, false); beep = module:Play('event:/Beep', false, false)
         module:StopByEvent('event:/tone'))");
  EXPECT_TRUE(Eval<bool>("tone:IsPlaying() and beep:IsPlaying()"));
  Run("module:StopByEvent('event:/Tone')");
  EXPECT_TRUE(Eval<bool>("not tone:IsPlaying() and beep:IsPlaying()"));
  Run("tone = module:Play('event:/Tone', false, false); module:StopByEvent('')");
  EXPECT_TRUE(Eval<bool>("not tone:IsPlaying() and not beep:IsPlaying()"));
  Run("tone = module:Play('event:/Tone', false, false); beep = module:Play('event:/Beep', false, "
      "false); module:StopByEvent(nil)");
  EXPECT_TRUE(Eval<bool>("not tone:IsPlaying() and not beep:IsPlaying()"));

  Advance(0.6s);  // the tone's fade-out
  // Mode 1 cuts the sound without its fade, so the mix falls silent at once. The wait above keeps
  // the fades of earlier tones out of this measurement.
  Run("tone = module:Play('event:/Tone', false, false); module:StopByEventAndMode('event:/Tone', "
      "1)");
  EXPECT_EQ(SettledRms(2), 0);
  Run("tone = module:Play('event:/Tone', false, false); instance = tone.EventInstance; "
      "module:StopByInstance(instance)");
  EXPECT_FALSE(Eval<bool>("tone:IsPlaying()"));
}

TEST_F(SoundModules, ParametersReachEveryEmitterOrTheOwnerOfTheInstance) {
  Run("module:SetParameter('Velocity', 1, nil)");  // an empty pool
  // Without an instance the value goes to every emitter; with one, only to its owner, so `a` keeps
  // 0.5 while `b` goes to 1.
  Run(R"(a = module:Play('event:/Whoosh', false, false); b = module:Play('event:/Whoosh', false, false)
         module:SetParameter('Velocity', 0.5, nil))");
  EXPECT_TRUE(
      Eval<bool>("a:GetParameter('Velocity') == 0.5 and b:GetParameter('Velocity') == 0.5"));
  Run("module:SetParameter('Velocity', 1, b.EventInstance)");
  EXPECT_TRUE(Eval<bool>("a:GetParameter('Velocity') == 0.5 and b:GetParameter('Velocity') == 1"));
}

TEST_F(SoundModules, TheGroupVolumesPauseToZeroAndResumeToFull) {
  const auto music = SoundEvents::FindVolumeGroup("vca:/Music");
  const auto effects = SoundEvents::FindVolumeGroup("vca:/SFX");
  Run("module:Play('event:/Tone', false, false)");
  Step(2);
  const double full = MixedRms();
  Run("KvFmod.SetBackgroundMusicVolume(0.5)");
  EXPECT_THAT(SettledRms() / full, testing::DoubleNear(0.5, 0.01));
  Run("KvFmod.PauseBackgroundMusic()");
  EXPECT_EQ(SettledRms(), 0);
  EXPECT_EQ(music->Volume(), 0);
  Run("KvFmod.ResumeBackgroundMusic()");
  // Resuming sets full volume and does not bring back the 0.5 set before the pause.
  EXPECT_EQ(music->Volume(), 1);
  EXPECT_THAT(SettledRms() / full, testing::DoubleNear(1, 0.01));

  Run("KvFmod.SetEffectSoundVolume(0.25)");
  EXPECT_EQ(effects->Volume(), 0.25F);
  Run("KvFmod.PauseEffectSound()");
  EXPECT_EQ(effects->Volume(), 0);
  Run("KvFmod.ResumeEffectSound()");
  EXPECT_EQ(effects->Volume(), 1);
  EXPECT_EQ(Eval<std::string>("KvFmod.musicVca .. ' ' .. KvFmod.sfxVca"), "vca:/Music vca:/SFX");
  EXPECT_TRUE(Eval<bool>("KvFmod() ~= nil"));
}

TEST_F(SoundModules, OneShotsPlayOnAtTheOriginAndGoWhenTheyEnd) {
  Run("KvFmod.PlayOneShot('event:/Beep')");
  EXPECT_EQ(SoundEvents::Stats().instances, 1);
  EXPECT_GT(MixedRms(6), 0.1);
  // The script gets nothing to stop a one-shot with, so its instance and voice must be freed when
  // the beep ends, or they would pile up with each call.
  Advance(0.3s);
  EXPECT_EQ(SoundEvents::Stats().instances, 0);
  EXPECT_EQ(SoundEvents::Stats().voicesInUse, 0);
  Run("KvFmod.PlayOneShot('event:/Nowhere')");  // a warning, no error
}

TEST_F(SoundModules, BeyondTheVoicesOfTheDeviceASoundIsNotHeardAndOneWarningSaysSo) {
  Run("for i = 1, 300 do KvFmod.PlayOneShot('event:/Beep') end");
  // Of the 300 sounds 45 get no voice. They too must leave no instance behind once the beeps are
  // over.
  EXPECT_EQ(SoundEvents::Stats().voicesMade, 255);
  int warnings = 0;
  // The comparison adds 1 for each line that has the text, so a warning per unheard sound would
  // give 45.
  for (const std::string& line : log.Lines()) warnings += line.find("every voice") != line.npos;
  EXPECT_EQ(warnings, 1);
  Advance(0.3s);
  EXPECT_EQ(SoundEvents::Stats().instances, 0);
  EXPECT_EQ(SoundEvents::Stats().voicesInUse, 0);
  Run("KvFmod.PlayOneShot('event:/Beep')");
  EXPECT_GT(MixedRms(2), 0.1);
}

TEST_F(SoundModules, AModuleOnACharacterIsTaggedPlayer) {
  SceneObject& walker = SceneObject::Create("walker");
  walker.AddComponent<CharacterController>();
  walker.AddComponent<FMODSoundModule>();
  SceneObject& post = SceneObject::Create("post");
  post.AddComponent<FMODSoundModule>();
  Step();
  EXPECT_EQ(walker.Tag(), "Player");
  EXPECT_EQ(post.Tag(), "Untagged");
}

TEST_F(SoundModules, DestroyingTheModuleStopsItsSounds) {
  Run("module:Play('event:/Tone', false, false)");
  Step(2);
  // Destroying the module stops the tone with its fade instead of cutting it, so the mix still
  // carries sound now and none half a second later.
  SceneObject::Find("voice")->DestroyImmediate();
  EXPECT_GT(MixedRms(2), 0);  // fading out
  Advance(0.5s);
  EXPECT_EQ(MixedRms(2), 0);
  EXPECT_EQ(SoundEvents::Stats().instances, 0);
}

TEST_F(SoundModules, AChannelPlaysOnceAndTellsWhetherItStillPlays) {
  Run(R"(channel = FMODSound.FMODSoundChannel()
         channel:Init(module, 'event:/Beep', nil)
         before = channel.IsPlaying
         channel:Play())");
  EXPECT_FALSE(Eval<bool>("before"));
  EXPECT_TRUE(Eval<bool>("channel.IsPlaying and channel.EventEmitter == module.eventEmitter[1]"));
  Run("channel:Cleanup()");  // no entry: nothing to take off
  Advance(0.3s);
  EXPECT_FALSE(Eval<bool>("channel.IsPlaying"));

  Run("channel:Play()");
  // The module goes while the channel lives on, so IsPlaying must cope with an emitter that no
  // longer exists.
  SceneObject::Find("voice")->DestroyImmediate();
  EXPECT_FALSE(Eval<bool>("channel.IsPlaying"));
  Run("channel:Init(nil, 'event:/Beep', nil); channel:Play()");  // no module: nothing plays
  EXPECT_FALSE(Eval<bool>("channel.IsPlaying"));
}

TEST_F(SoundModules, TheChannelsCallbackRunsItsActionWhileTheTriggerHoldsTheEntry) {
  Boot();
  auto& trigger = SceneObject::Create("button").AddComponent<EventTrigger>();
  auto channel = std::make_shared<FMODSoundChannel>();
  int calls = 0;
  channel->Init(nullptr, "event:/Beep", &trigger);
  EXPECT_THROW(channel->BaseEventCallback(nullptr), Error);  // no entry

  channel->m_entry = trigger.triggers.emplace_back(std::make_shared<EventTrigger::Entry>());
  // The listener from OwnCallback() runs the action and takes itself off the entry, so the second
  // Invoke() leaves `calls` at 1.
  channel->m_entry->callback->AddListener(channel->OwnCallback());
  channel->SetCallbackAction([&] { ++calls; });
  trigger.triggers.back()->callback->Invoke(nullptr);
  EXPECT_EQ(calls, 1);
  trigger.triggers.back()->callback->Invoke(nullptr);  // its own callback is unhooked
  EXPECT_EQ(calls, 1);

  // A direct call does not go through the entry's listeners. It needs only a trigger that still
  // holds the entry, so the action runs again although the callback is unhooked.
  channel->BaseEventCallback(nullptr);
  EXPECT_EQ(calls, 2);
  channel->Cleanup();
  EXPECT_THAT(trigger.triggers, IsEmpty());
  channel->BaseEventCallback(nullptr);  // the trigger no longer holds the entry
  EXPECT_EQ(calls, 2);

  // A new Init() drops the old action, so a reused channel does not run it.
  channel->Init(nullptr, "event:/Beep", &trigger);
  EXPECT_FALSE(channel->CallbackAction());
}

// A script wires a channel to a button in the world, as the channel's own callback lets it.
TEST_F(SoundModules, AScriptWiresAChannelsActionToATriggerAndUnhooksIt) {
  // The box stands 5 units ahead of a camera at the origin, so a touch in the middle of the view
  // hits it through the raycaster.
  Run(R"(local eye = Engine.SceneObject('eye')
         eye.tag = 'MainCamera'
         eye:AddComponent(Engine.Camera)
         eye:AddComponent(Engine.UI.PhysicsRaycaster)
         local button = Engine.SceneObject('button')
         button.transform.position = Engine.Vector3(0, 0, 5)
         button:AddComponent(Engine.BoxCollider)
         local trigger = button:AddComponent(Engine.UI.EventTrigger)
         channel = FMODSound.FMODSoundChannel()
         channel:Init(module, 'event:/Beep', trigger)
         channel.m_entry = trigger:AddEntry(Engine.UI.EventTriggerType.PointerClick)
         clicks = 0
         channel.CallbackAction = function() clicks = clicks + 1; channel:Play() end
         function Wire() channel.m_entry.callback:AddListener(channel:OwnCallback()) end
         Wire())");
  Step();
  // The press and the release go into separate frames and together make one click.
  const auto click = [] {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      Input::QueueTouch(0, phase, {640, 360});
      Step();
    }
  };
  click();
  EXPECT_EQ(Eval<int>("clicks"), 1);
  EXPECT_TRUE(Eval<bool>("channel.IsPlaying"));
  click();  // the callback took itself off the entry
  EXPECT_EQ(Eval<int>("clicks"), 1);

  // The action stays set when the callback unhooks itself, so adding the listener again is enough
  // for one more click.
  Run("Wire()");
  click();
  EXPECT_EQ(Eval<int>("clicks"), 2);
  // The second OwnCallback() must compare equal to the one that was added; if not, the removal
  // would miss it and the clicks would reach 3.
  Run("Wire(); channel.m_entry.callback:RemoveListener(channel:OwnCallback())");
  click();
  EXPECT_EQ(Eval<int>("clicks"), 2);
}

}  // namespace
}  // namespace kv

/*
 * Plays events through StudioEventEmitter, mostly from Lua, and judges them by the samples that
 * the mixer renders. A test puts an emitter on a speaker object, calls Play, steps some frames so
 * that the mixer catches up, then measures loudness, pitch or state. The Lua global emitter
 * carries the component from one Run to the next. Many loudness checks divide one measurement by
 * another, so the clip's own level drops out.
 */
#include <algorithm>

#include "engine/audio/sound_events.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/scene/scene_object.h"
#include "host/sound/sound_game.h"
#include "host/sound/studio_event_emitter.h"
#include "host/sound/studio_listener.h"
#include "host/sound/studio_parameter_trigger.h"

namespace kv {
namespace {

using testing::DoubleNear;
using testing::FloatNear;

class Emitters : public SoundGame {
 protected:
  // Plays the event on a new object, lets it settle, and gives what the next frames sound like.
  struct Heard {
    double rms;
    double hertz;
  };
  // The setUp text runs after the event is chosen and before Play, so its overrides are in place
  // when the instance starts. Each call makes a new speaker and points the global emitter at it.
  Heard Hear(std::string_view setUp) {
    Run(std::string(
            "emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)\n"
            "emitter.Event = 'event:/Tone'\n") +
        std::string(setUp) + "\nemitter:Play()");
    Step(2);
    const std::vector<float> mixed = Mix(30);
    // An immediate stop and one more frame silence this tone, so that it cannot add to what the
    // next Hear measures.
    Run("emitter:Stop(1)");
    Step();
    return {sound::Rms(mixed), sound::Frequency(mixed)};
  }
};

TEST_F(Emitters, OverridesAtPlayScaleTheVolumeAndThePitch) {
  const Heard plain = Hear("");
  // The ratios below divide by this value, so the test ends here if the plain tone is close to
  // silent.
  ASSERT_GT(plain.rms, 0.1);
  EXPECT_THAT(plain.hertz, DoubleNear(kToneHz, 5));

  const Heard halved = Hear("emitter.OverrideVolume = true; emitter.m_Volume = 0.5");
  EXPECT_THAT(halved.rms / plain.rms, DoubleNear(0.5, 0.01));
  EXPECT_THAT(halved.hertz, DoubleNear(kToneHz, 5));

  // Pitch acts as playback speed: at 2 the 480 Hz tone is heard at 960 Hz, and its loudness stays.
  const Heard doubled = Hear("emitter.OverridePitch = true; emitter.m_Pitch = 2");
  EXPECT_THAT(doubled.hertz, DoubleNear(2 * kToneHz, 10));
  EXPECT_THAT(doubled.rms / plain.rms, DoubleNear(1, 0.02));

  // Set but not switched on, an override changes nothing.
  const Heard unchanged = Hear("emitter.m_Volume = 0.5; emitter.m_Pitch = 2");
  EXPECT_THAT(unchanged.rms / plain.rms, DoubleNear(1, 0.01));
  EXPECT_THAT(unchanged.hertz, DoubleNear(kToneHz, 5));
}

TEST_F(Emitters, LevelReadsTheMeterInDecibelsFromSilenceToFullScale) {
  Run(R"(emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Tone')");
  EXPECT_EQ(Eval<float>("emitter.Level"), 0);
  Run("emitter:Play()");
  Step(3);
  EXPECT_THAT(Eval<float>("emitter.Level"), FloatNear(1, 1e-3F));
  Run("emitter.Volume = 0.5");
  Step(3);
  // The level runs in a straight line from -80 dB at 0 to 0 dB at 1. Half volume is -6.02 dB,
  // which gives (80 - 6.02) / 80, about 0.925.
  EXPECT_THAT(Eval<float>("emitter.Level"), FloatNear((20 * std::log10(0.5F) + 80) / 80, 1e-3F));
  // Zero gain has no finite decibel value; the level is held at 0 instead of falling below it.
  Run("emitter.Volume = 0");
  Step(2);
  EXPECT_EQ(Eval<float>("emitter.Level"), 0);
  Run("emitter:Stop()");
  EXPECT_EQ(Eval<float>("emitter.Level"), 0);
}

TEST_F(Emitters, AFadeOutDiffersFromAnImmediateStop) {
  Run(R"(emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Tone'
         emitter:Play())");
  Step(2);
  const double playing = MixedRms(6);
  Run("emitter:Stop()");  // AllowFadeout holds, and the event fades over half a second
  EXPECT_FALSE(Eval<bool>("emitter:IsPlaying()"));
  // Two windows in a row tell a fade from a cut: the first must be quieter than full play, the
  // second quieter still but above a tenth of it. IsPlaying is false all the while.
  const double first = MixedRms(6);
  const double second = MixedRms(6);
  EXPECT_LT(first, playing);
  EXPECT_GT(second, 0.1 * playing);
  EXPECT_LT(second, first);
  // The twelve frames mixed above and this 0.4 second outlast the half second fade, so exact
  // silence follows.
  Advance(0.4s);
  EXPECT_EQ(MixedRms(6), 0);

  Run("emitter:Play()");
  Step(2);
  Run("emitter:Stop(1)");  // at once, whatever AllowFadeout says
  EXPECT_EQ(SettledRms(2), 0);

  Run("emitter.AllowFadeout = false; emitter:Play()");
  Step(2);
  Run("emitter:Stop()");
  EXPECT_EQ(SettledRms(2), 0);
}

TEST_F(Emitters, ACleanedUpOneShotPlaysToItsEnd) {
  Run(R"(emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Beep')");
  // Capturing starts before Play, so that the length counted below includes the first sample.
  SoundDevice::SetCapturing(true);
  Run("emitter:Play()");
  Step(3);
  // Cleanup lets go of the instance without stopping it: the emitter reads as idle while the beep
  // carries on.
  Run("emitter:Cleanup()");
  EXPECT_FALSE(Eval<bool>("emitter:IsPlaying()"));
  EXPECT_TRUE(Eval<bool>("emitter.EventDescription == nil and emitter.EventInstance == nil"));
  Advance(0.5s);
  // The quarter second is heard whole, and nothing after it.
  const std::vector<float> heard = sound::Left(SoundDevice::TakeCaptured());
  // The search from the back stops at the last sample that is not zero, and rend() minus that
  // iterator is its position counted from one. At 48,000 samples a second a beep of 0.25 second
  // ends by 12,000.
  const auto last = std::find_if(heard.rbegin(), heard.rend(), [](float s) { return s != 0; });
  EXPECT_THAT(heard.rend() - last, testing::AllOf(testing::Ge(11'900), testing::Le(12'000)));
  // The abandoned instance must free itself and its voice at the end of the clip, as no emitter
  // holds it any more.
  EXPECT_EQ(SoundEvents::Stats().instances, 0);
  EXPECT_EQ(SoundEvents::Stats().voicesInUse, 0);
}

TEST_F(Emitters, ScriptsReadWhatTheEmitterPlays) {
  Run(R"(emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Beep'
         emitter:Play())");
  EXPECT_EQ(Eval<std::string>("emitter.EventDescription.path"), "event:/Beep");
  EXPECT_TRUE(
      Eval<bool>("emitter.EventDescription.isOneShot and not emitter.EventDescription.is3D"));
  Run("instance = emitter.EventInstance");
  EXPECT_TRUE(Eval<bool>("instance.isValid and instance.description.path == 'event:/Beep'"));
  Run("emitter:Stop(Engine.Audio.SoundStop.Immediate)");
  Step();
  EXPECT_FALSE(Eval<bool>("instance.isValid"));
  EXPECT_FALSE(Eval<bool>("emitter:IsPlaying()"));
}

// The speaker stays at x = 0, so distance alone changes the left channel. Moving from 2 to 8 units
// takes the gain from 1/2 to 1/8, a ratio of 4.
TEST_F(Emitters, DistanceAttenuatesA3DEvent) {
  Run(R"(local eye = Engine.SceneObject('main_camera')
         eye:AddComponent(Engine.Camera)
         eye:AddComponent(FMODStudio.StudioListener)
         emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Near'
         emitter.transform.position = Engine.Vector3(0, 0, 2)
         emitter:Play())");
  Step(2);
  const double near = MixedRms();
  Run("emitter.transform.position = Engine.Vector3(0, 0, 8)");
  Step(2);
  EXPECT_THAT(near / MixedRms(), DoubleNear(4, 0.1));  // the inverse of the distance

  // The overrides are taken up at Play, hence the second call. With a minimum of 8, a speaker 8
  // units away has full gain, twice the 1/2 it had at 2 units.
  Run(R"(emitter.OverrideAttenuation = true
         emitter.OverrideMinDistance = 8
         emitter.OverrideMaxDistance = 50
         emitter:Play())");
  Step(2);
  EXPECT_THAT(SettledRms() / near, DoubleNear(2, 0.05));  // within the minimum: full volume
}

TEST_F(Emitters, ParametersAreSetOnTheInstanceAndReadBackAsSet) {
  Run(R"(emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Whoosh')");
  // Without an instance the answer is kLowest; once one plays, an unknown name gives 0 instead.
  EXPECT_EQ(Eval<float>("emitter:GetParameter('Velocity')"), StudioEventEmitter::kLowest);
  Run("emitter:SetParameter('Velocity', 1)");  // not kept for later plays
  Run("emitter:Play()");
  EXPECT_EQ(Eval<float>("emitter:GetParameter('Velocity')"), 0);
  Step(2);
  // The event maps Velocity 0 to 1 onto volume 0 to 1, so the starting value is silent and 0.5
  // gives half of full.
  EXPECT_EQ(MixedRms(), 0);
  Run("emitter:SetParameter('Velocity', 1)");
  Step();
  const double full = MixedRms();
  Run("emitter:SetParameter('Velocity', 0.5)");
  Step();
  EXPECT_THAT(MixedRms() / full, DoubleNear(0.5, 0.01));
  Run("emitter:SetParameter('Velocity', 7)");  // held to the range
  EXPECT_EQ(Eval<float>("emitter:GetParameter('Velocity')"), 1);
  EXPECT_EQ(Eval<float>("emitter:GetParameter('Unknown')"), 0);
}

// The clip is cut to 30 bytes, less than the usual 44-byte WAV header. The second Play fails like
// the first but adds no second error.
TEST_F(Emitters, ADamagedOrMissingClipPlaysNothingAndIsLoggedOnce) {
  Run(R"(emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Broken'
         emitter:Play())");
  EXPECT_FALSE(Eval<bool>("emitter:IsPlaying()"));
  Run("emitter:Play()");
  Step(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("resources/sounds/broken.wav")));
  Run("emitter.Event = 'event:/Nowhere'; emitter:Cleanup(); emitter:Play()");
  EXPECT_FALSE(Eval<bool>("emitter:IsPlaying()"));
  EXPECT_EQ(MixedRms(2), 0);
}

// Setting a volume, adding an emitter and stepping leave the device closed; Play opens it within
// the call, before another frame runs.
TEST_F(Emitters, TheDeviceOpensAtTheFirstSoundAndSaysNothingHeadless) {
  Run(R"(KvFmod.SetEffectSoundVolume(0.5)
         emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Beep')");
  Step(2);
  EXPECT_FALSE(SoundDevice::IsOpen());
  Run("emitter:Play()");
  EXPECT_TRUE(SoundDevice::IsOpen());
  EXPECT_TRUE(SoundDevice::IsWithoutCard());
  for (const std::string& line : log.Lines()) EXPECT_THAT(line, testing::Not(HasSubstr("sound")));
}

TEST_F(Emitters, ATriggerSavesTheValuesItOverwritesAndPutsThemBack) {
  Boot();
  auto& emitter = SceneObject::Create("speaker").AddComponent<StudioEventEmitter>();
  emitter.Event = "event:/Whoosh";
  emitter.Play();
  emitter.SetParameter("Velocity", 0.25F);

  SceneObject& zone = SceneObject::Create("zone");
  zone.AddComponent<BoxCollider>().SetTrigger(true);
  auto& trigger = zone.AddComponent<StudioParameterTrigger>();
  trigger.TriggerEvent = EmitterGameEvent::TriggerEnter;
  trigger.CollisionTag = "Player";
  auto target = std::make_shared<EmitterRef>();
  target->Target = &emitter;
  for (const auto& [name, value] : {std::pair{"Velocity", 0.75F}, {"Unknown", 3.F}}) {
    auto param = std::make_shared<ParamRef>();
    param->Name = name;
    param->Value = value;
    target->Params.push_back(param);
  }
  trigger.Emitters.push_back(target);

  SceneObject& visitor = SceneObject::Create("visitor");
  visitor.AddComponent<BoxCollider>();
  // The tag is set before the move, so it is in place when physics reports the entry. Each 0.1
  // second gives physics time to notice the overlap or its end, and the value is read between the
  // two, while the visitor is inside.
  const auto visit = [&](std::string_view tag) {
    visitor.SetTag(tag);
    visitor.GetTransform().SetPosition({0, 0, 0});
    Advance(0.1s);
    const float inside = emitter.GetParameter("Velocity");
    visitor.GetTransform().SetPosition({0, 0, 10});
    Advance(0.1s);
    return inside;
  };

  // Entering saves 0.25 in OriginalValue and sets 0.75; leaving writes the 0.25 back.
  EXPECT_EQ(visit("Player"), 0.75F);
  EXPECT_EQ(target->Params[0]->OriginalValue, 0.25F);
  EXPECT_EQ(target->Params[1]->OriginalValue, 0);  // the event has no such parameter
  EXPECT_EQ(emitter.GetParameter("Velocity"), 0.25F);

  // Another tag sets nothing, but leaving puts the saved values back all the same.
  emitter.SetParameter("Velocity", 0.5F);
  EXPECT_EQ(visit("Untagged"), 0.5F);
  EXPECT_EQ(emitter.GetParameter("Velocity"), 0.25F);

  // With needReset off, leaving keeps the value that the entry set.
  trigger.needReset = false;
  EXPECT_EQ(visit("Player"), 0.75F);
  EXPECT_EQ(emitter.GetParameter("Velocity"), 0.75F);
}

// Params are applied at each Play from the ParamRef objects in the list, so changing a Value is
// enough for the next one. OriginalValue stays 0, as playing saves nothing there.
TEST_F(Emitters, AScriptGivesAnEmitterTheParametersThatItSetsAtEachPlay) {
  Run(R"(emitter = Engine.SceneObject('speaker'):AddComponent(FMODStudio.StudioEventEmitter)
         emitter.Event = 'event:/Whoosh'
         local velocity = FMODStudio.ParamRef()
         velocity.Name, velocity.Value = 'Velocity', 0.5
         emitter.Params = {velocity}
         emitter:Play())");
  EXPECT_EQ(Eval<float>("emitter:GetParameter('Velocity')"), 0.5F);
  Run("emitter:Stop(1); emitter.Params[1].Value = 0.25; emitter:Play()");
  EXPECT_EQ(Eval<float>("emitter:GetParameter('Velocity')"), 0.25F);
  EXPECT_EQ(Eval<std::string>("emitter.Params[1].Name"), "Velocity");
  EXPECT_EQ(Eval<float>("emitter.Params[1].OriginalValue"), 0);
}

// The point takes its position from the listener's object and its direction from a camera. The
// expected -kForward is the yaw of 180, so the name main_camera wins over the tag MainCamera,
// whose camera has 90.
TEST_F(Emitters, TheListeningPointFollowsTheCameraNamedMainCamera) {
  Run(R"(local function Eye(name, yaw)
           local eye = Engine.SceneObject(name)
           eye:AddComponent(Engine.Camera)
           eye.transform.eulerAngles = Engine.Vector3(0, yaw, 0)
           return eye
         end
         Eye('engine main', 90).tag = 'MainCamera'
         Eye('main_camera', 180)
         listener = Engine.SceneObject('ears'):AddComponent(FMODStudio.StudioListener)
         listener.transform.position = Engine.Vector3(1, 2, 3))");
  Step();
  SceneObject* point = SceneObject::Find(StudioListener::kPointName);
  ASSERT_TRUE(point);
  EXPECT_THAT(point->GetTransform().Position(), IsNear({1, 2, 3}));
  EXPECT_THAT(point->GetTransform().Forward(), IsNear(-kForward));
  EXPECT_EQ(Eval<int>("listener.ListenerNumber"), 0);

  Run("listener.enabled = false; listener.enabled = true");
  Step();
  int points = 0;
  // The point has no tag of its own, so it is among the Untagged objects; each match of the name
  // adds 1.
  for (SceneObject* object : SceneObject::FindAllWithTag("Untagged"))
    points += object->Name() == StudioListener::kPointName;
  EXPECT_EQ(points, 1);  // the listening point is made once
}

}  // namespace
}  // namespace kv

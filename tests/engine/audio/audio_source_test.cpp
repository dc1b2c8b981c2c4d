#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_device.h"
#include "engine/scene/scene_object.h"
#include "support/engine.h"
#include "support/sound_files.h"

namespace kv {
namespace {

// A stretch of a 480 Hz sine at full scale, two channels interleaved, as a video player sends it.
std::vector<float> Stereo(double seconds) {
  std::vector<float> samples;
  for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * sound::kRate); ++i) {
    const auto value = static_cast<float>(
        std::sin(2 * std::numbers::pi * 480 * static_cast<double>(i) / sound::kRate));
    samples.insert(samples.end(), {value, value});
  }
  return samples;
}

class Sources : public Engine {
 protected:
  Sources() {
    SceneObject& object = SceneObject::Create("speaker");
    source = &object.AddComponent<AudioSource>();
    listener = &object.AddComponent<AudioListener>();
    Step();
    SoundDevice::SetCapturing(true);
  }

  // What one stretch of a tenth of a second sounds like, after the frames that take it in.
  double LevelOfAStretch() {
    SoundDevice::TakeCaptured();
    source->Enqueue(Stereo(0.1), 2, sound::kRate);
    Step(6);
    return sound::Rms(sound::Left(SoundDevice::TakeCaptured()));
  }

  Handle<AudioSource> source;
  Handle<AudioListener> listener;
};

TEST_F(Sources, PlayWhatIsSentThemAtTheirVolumeWhileAListenerIsEnabled) {
  ASSERT_TRUE(source->IsPlaying());  // on awake
  EXPECT_NEAR(LevelOfAStretch(), 1 / std::sqrt(2), 0.01);
  source->SetVolume(0.5);
  EXPECT_NEAR(LevelOfAStretch(), 0.5 / std::sqrt(2), 0.01);
  listener->SetEnabled(false);
  EXPECT_LT(LevelOfAStretch(), 1e-4);
}

TEST_F(Sources, DropWhatArrivesWhileStoppedAndHoldItWhilePaused) {
  source->Stop();
  EXPECT_LT(LevelOfAStretch(), 1e-4);
  EXPECT_EQ(source->QueuedStretches(), 0);

  source->Play();
  source->Pause();
  source->Enqueue(Stereo(0.1), 2, sound::kRate);
  Step(6);
  EXPECT_LT(sound::Rms(sound::Left(SoundDevice::TakeCaptured())), 1e-4);
  source->UnPause();
  Step(6);
  EXPECT_NEAR(sound::Rms(sound::Left(SoundDevice::TakeCaptured())), 1 / std::sqrt(2), 0.02);
  Step();
  EXPECT_EQ(source->QueuedStretches(), 0);  // played, and let go of
}

}  // namespace
}  // namespace kv

// A place in the scene that plays the sound that a video player sends it. It is heard as it was
// recorded, wherever it stands, while an audio listener is enabled.
#pragma once

#include <memory>
#include <span>

#include "engine/audio/sound_stream.h"
#include "engine/scene/behaviour.h"

namespace kv {

class AudioSource : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  AudioSource();

  bool playOnAwake = true;  // plays from its first frame

  float Volume() const { return volume_; }
  void SetVolume(float volume);  // held to 0 to 1

  // What arrives while it does not play is dropped, so that it keeps in step with its sender.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool IsPlaying() const { return stream_->IsPlaying(); }

  // For a video player: samples in one or two channels, interleaved.
  void Enqueue(std::span<const float> samples, int channels, int rate);
  // Stretches handed to the device and not yet played.
  int QueuedStretches() const { return stream_->QueuedStretches(); }

 private:
  void OnStart() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::shared_ptr<SoundStream> stream_;
  float volume_ = 1;
};

}  // namespace kv

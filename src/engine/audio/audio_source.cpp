/*
 * Passes a scene object's playback calls on to one SoundStream, made with the source, stopped when
 * it is disabled and closed when it is destroyed.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/base/describe.h"

namespace kv {

const Type AudioSource::kType = Describe<AudioSource>("Engine.AudioSource")
                                    .Field<&AudioSource::playOnAwake>("playOnAwake")
                                    .Field<&AudioSource::volume_>("volume");

AudioSource::AudioSource() : stream_(SoundStream::Make()) {}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.F, 1.F);
  stream_->SetGain(volume_);
}

void AudioSource::OnStart() {
  // The described field is bound to volume_ itself, not to SetVolume, so the stream is told the
  // gain here and again in Play.
  stream_->SetGain(volume_);
  if (playOnAwake) Play();
}

void AudioSource::Play() {
  stream_->SetGain(volume_);
  stream_->Stop();
  stream_->Play();
}

void AudioSource::Pause() { stream_->Pause(); }

void AudioSource::UnPause() {
  // A stopped source stays stopped; this takes up a paused one.
  if (stream_->IsPaused()) stream_->Play();
}

void AudioSource::Stop() { stream_->Stop(); }

void AudioSource::Enqueue(std::span<const float> samples, int channels, int rate) {
  stream_->Enqueue(samples, channels, rate);
}

void AudioSource::OnDisable() { stream_->Stop(); }

void AudioSource::OnDestroy() { stream_->Close(); }

}  // namespace kv

/*
 * Plays queued samples on a voice that the stream keeps from its first successful Play until
 * Close. Enqueue and Update both drop the played buffers, recount the rest into queued_ and set a
 * voice that ran dry going again. Stop empties the queue but keeps the voice for the next Play.
 */
#include "engine/audio/sound_stream.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_events.h"

namespace kv {

std::shared_ptr<SoundStream> SoundStream::Make() {
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<SoundStream> stream(new SoundStream);
  SoundEvents::Track(stream);
  return stream;
}

SoundStream::~SoundStream() { Close(); }

bool SoundStream::Play() {
  if (state_ == State::Playing) return true;
  if (!voice_ && SoundDevice::Open()) voice_ = SoundDevice::TakeVoice();
  if (!voice_) return false;
  if (state_ == State::Stopped) SoundDevice::Configure(*voice_, Settings());
  state_ = State::Playing;
  // With an empty queue the stream already counts as playing, and the first Enqueue starts the
  // voice.
  if (queued_ > 0) SoundDevice::Resume(*voice_);
  return true;
}

void SoundStream::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  if (voice_) SoundDevice::Pause(*voice_);
}

void SoundStream::Stop() {
  state_ = State::Stopped;
  if (voice_) SoundDevice::DropQueue(*voice_);
  queued_ = 0;
}

void SoundStream::Enqueue(std::span<const float> samples, int channels, int rate) {
  // After Stop, samples are discarded until Play is called again.
  if (state_ == State::Stopped || !voice_ || samples.empty()) return;
  // A voice that ran dry would play again what it had played: that goes first.
  SoundDevice::DropPlayed(*voice_);
  SoundDevice::Enqueue(*voice_, samples, channels, rate);
  queued_ = SoundDevice::QueuedBuffers(*voice_);
  if (state_ == State::Playing && !SoundDevice::IsVoicePlaying(*voice_)) {
    SoundDevice::Configure(*voice_, Settings());
    SoundDevice::Resume(*voice_);
  }
}

void SoundStream::Update() {
  if (!voice_) return;
  SoundDevice::DropPlayed(*voice_);
  queued_ = SoundDevice::QueuedBuffers(*voice_);
  SoundDevice::Configure(*voice_, Settings());
  if (state_ == State::Playing && queued_ > 0 && !SoundDevice::IsVoicePlaying(*voice_))
    SoundDevice::Resume(*voice_);
}

void SoundStream::Close() {
  if (!voice_) return;
  // Emptied first, so that the voice goes back with none of this stream's buffers.
  SoundDevice::DropQueue(*voice_);
  SoundDevice::GiveBackVoice(*voice_);
  voice_.reset();
  queued_ = 0;
  state_ = State::Stopped;
}

// Heard as it was recorded, wherever the listener is.
VoiceSettings SoundStream::Settings() const {
  VoiceSettings settings;
  settings.gain = AudioListener::AnyEnabled() ? gain_ : 0;
  return settings;
}

}  // namespace kv

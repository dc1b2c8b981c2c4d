/*
 * Drives one device voice for one playing of an event. Start takes a voice and configures it,
 * Update refreshes place, fade and gain before the frame is mixed, and Measure afterwards reads
 * the level and notices a sound that has ended. Halt gives the voice back but leaves the instance
 * usable, so Start can play it again unless it was released. A released instance that still sounds
 * owns itself through self_ until Measure finds it stopped and frees it.
 */
#include "engine/audio/sound_instance.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/loaded_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/base/describe.h"
#include "engine/base/log.h"

namespace kv {

const Type SoundMeter::kType = Describe<SoundMeter>("Engine.Audio.SoundMeter");
const Type SoundMix::kType = Describe<SoundMix>("Engine.Audio.SoundMix");
const Type SoundInstance::kType = Describe<SoundInstance>("Engine.Audio.SoundInstance");

namespace {

// The root mean square of each channel over `count` frames from `first`, going round a looping
// clip and stopping at the end of another.
MeterReading Measure(const SoundClip& clip, std::int64_t first, std::int64_t count, bool loop,
                     float gain) {
  MeterReading reading{.channels = clip.channels};
  const std::int64_t frames = clip.Frames();
  if (frames == 0 || count <= 0) return reading;
  std::array<double, MeterReading::kMostChannels> sums{};
  std::int64_t measured = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    std::int64_t frame = first + i;
    if (frame >= frames) {
      if (!loop) break;
      // With 1000 frames, a stretch of 300 from frame 900 reads 900 to 999 and then 0 to 199.
      frame %= frames;
    }
    for (int c = 0; c < clip.channels; ++c) {
      const double sample = clip.samples[static_cast<std::size_t>(frame * clip.channels + c)];
      sums[static_cast<std::size_t>(c)] += sample * sample;
    }
    ++measured;
  }
  // The mean is over the frames really read: if a clip that does not loop has 100 left of 300
  // asked for, the sums are divided by 100.
  if (measured == 0) return reading;
  for (int c = 0; c < clip.channels; ++c) {
    const auto at = static_cast<std::size_t>(c);
    reading.rms[at] =
        static_cast<float>(std::sqrt(sums[at] / static_cast<double>(measured))) * gain;
  }
  return reading;
}

}  // namespace

SoundInstance::SoundInstance(std::shared_ptr<SoundEvent> description)
    : description_(std::move(description)),
      minDistance_(description_->Defined().minDistance),
      maxDistance_(description_->Defined().maxDistance) {
  // Same order and length as the event's parameters, so one index serves both lists in
  // SetParameter, Parameter, Gain and TotalPitch.
  for (const SoundParameter& parameter : description_->Defined().parameters)
    parameters_.push_back(parameter.Clamp(parameter.initial));
}

SoundInstance::~SoundInstance() {
  if (voice_) SoundDevice::GiveBackVoice(*voice_);
}

void SoundInstance::Start() {
  if (!valid_ || !SoundDevice::Open()) return;
  const LoadedClip* clip = description_->Clip();
  if (!clip || !clip->Buffer()) return;
  // A restart keeps the voice it already holds. Without a voice the state stays Stopped.
  if (!voice_) voice_ = SoundDevice::TakeVoice();
  if (!voice_) {
    // Shared by all instances, so the warning appears once in a run.
    static bool told = false;
    if (!std::exchange(told, true))
      Log::Warning("sound: every voice is in use, so {} and later sounds may not be heard",
                   description_->Path());
    return;
  }
  // Read before Configure, so that the first frame is not heard from an earlier place.
  if (attached_) position_ = attached_->Position();
  fade_ = 1;
  lastOffset_ = 0;
  state_ = PlaybackState::Playing;
  SoundDevice::Configure(*voice_, Settings());
  SoundDevice::Play(*voice_, clip->buffer);
}

void SoundInstance::Stop(SoundStop mode) {
  if (state_ == PlaybackState::Stopped) return;
  if (mode == SoundStop::AllowFadeOut && description_->Defined().fadeOut > 0) {
    // The voice plays on, and Update lowers the fade until it halts the sound. A second Stop
    // without a fade cuts this short.
    state_ = PlaybackState::Stopping;
  } else {
    Halt();
  }
}

void SoundInstance::Release() {
  if (released_ || !valid_) return;
  released_ = true;
  if (state_ == PlaybackState::Stopped) {
    valid_ = false;
  } else {
    // Without this reference to itself, the sound would be cut off when the last outside owner let
    // go. A looping sound keeps it until it is stopped.
    self_ = std::static_pointer_cast<SoundInstance>(shared_from_this());
  }
}

bool SoundInstance::SetParameter(std::string_view name, float value) {
  const auto& parameters = description_->Defined().parameters;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name != name) continue;
    parameters_[i] = parameters[i].Clamp(value);
    return true;
  }
  return false;
}

std::optional<float> SoundInstance::Parameter(std::string_view name) const {
  const auto& parameters = description_->Defined().parameters;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return parameters_[i];
  }
  return std::nullopt;
}

void SoundInstance::Place(Vector3 position, Vector3 velocity) {
  position_ = position;
  velocity_ = velocity;
}

void SoundInstance::AttachTo(Transform* transform) {
  attached_ = transform;
  if (transform) Place(transform->Position());
}

void SoundInstance::SetDistances(float minimum, float maximum) {
  minDistance_ = minimum;
  maxDistance_ = maximum;
}

// The factors multiply: volume 0.5, event volume 0.8 and a half-finished fade of 0.5 give 0.2, and
// a group at 0.5 makes it 0.1. A negative instance or group volume counts as silence.
float SoundInstance::Gain() const {
  const SoundEvent::Definition& event = description_->Defined();
  float gain = std::max(volume_, 0.F) * event.volume * fade_;
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    gain *= event.parameters[i].VolumeAt(parameters_[i]);
  if (event.group) gain *= std::max(event.group->Volume(), 0.F);
  return std::max(gain, 0.F);
}

float SoundInstance::TotalPitch() const {
  const SoundEvent::Definition& event = description_->Defined();
  float pitch = pitch_;
  for (std::size_t i = 0; i < parameters_.size(); ++i)
    pitch *= event.parameters[i].PitchAt(parameters_[i]);
  return pitch;
}

VoiceSettings SoundInstance::Settings() const {
  const SoundEvent::Definition& event = description_->Defined();
  return {.spatial = event.spatial,
          .position = position_,
          .velocity = velocity_,
          .minDistance = minDistance_,
          .maxDistance = maxDistance_,
          .gain = Gain(),
          .pitch = TotalPitch(),
          .loop = event.loop};
}

void SoundInstance::Update(float seconds) {
  if (state_ == PlaybackState::Stopped || !voice_) return;
  if (attached_) {
    const Vector3 now = attached_->Position();
    // The velocity comes from the distance moved, taken before Place overwrites the old position:
    // 0.5 units in 0.02 seconds is 25 per second. A frame of no length gives zero instead of
    // dividing by it.
    Place(now, seconds > 0 ? (now - position_) / seconds : Vector3());
  }
  if (state_ == PlaybackState::Stopping) {
    // Stop enters Stopping only for a fadeOut above 0, so the division is sound. With a fadeOut of
    // 2 seconds, a frame of 0.02 takes off 0.01.
    fade_ -= seconds / description_->Defined().fadeOut;
    if (fade_ <= 0) {
      Halt();
      return;
    }
  }
  SoundDevice::Configure(*voice_, Settings());
}

void SoundInstance::Measure(double seconds) {
  MeterReading& reading = mix_->Head()->reading_;
  // A clip that reached its end is noticed here, so its voice goes back and the reading is cleared
  // in the same call.
  if (state_ != PlaybackState::Stopped && voice_ && !SoundDevice::IsVoicePlaying(*voice_)) Halt();
  if (state_ == PlaybackState::Stopped) {
    reading = {};
    // Free may destroy this object, so no member may be touched after it.
    if (released_) Free();
    return;
  }
  const SoundClip& clip = description_->Clip()->clip;
  const bool loop = description_->Defined().loop;
  const std::int64_t offset = SoundDevice::FrameOffset(*voice_);
  std::int64_t played = offset - lastOffset_;
  // A smaller offset means that the loop went round: from 900 to 100 in a clip of 1000 frames is
  // -800 + 1000 = 200 played.
  if (played < 0 && loop) played += clip.Frames();
  if (played > 0) {
    reading = kv::Measure(clip, lastOffset_, played, loop, Gain());
  } else {
    // Nothing has been mixed yet: what the next frame will play.
    const auto ahead = static_cast<std::int64_t>(seconds * clip.rate * TotalPitch());
    // At least one frame is measured, even if the pitch or the frame time is 0.
    reading = kv::Measure(clip, offset, std::max<std::int64_t>(ahead, 1), loop, Gain());
  }
  lastOffset_ = offset;
}

void SoundInstance::Halt() {
  state_ = PlaybackState::Stopped;
  // voice_ is emptied before the voice goes back, so the destructor cannot return it a second
  // time.
  if (voice_) SoundDevice::GiveBackVoice(*std::exchange(voice_, std::nullopt));
}

void SoundInstance::Free() {
  valid_ = false;
  self_.reset();  // last, since it may be what keeps this alive
}

}  // namespace kv

// One playing of a sound event, which the game starts, steers, stops and lets go of.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/sound_event.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/transform.h"

namespace kv {

struct VoiceSettings;

// What a meter saw of the last stretch of output: the root mean square of each channel, linear.
struct MeterReading {
  static constexpr int kMostChannels = 2;
  int channels = 0;
  std::array<float, kMostChannels> rms{};
};

// The level at the head of an instance's output. It is always measured.
class SoundMeter : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  MeterReading Output() const { return reading_; }

 private:
  friend class SoundInstance;
  MeterReading reading_;
};

// The stage that an instance's sound passes on its way out, with its meter at the head.
class SoundMix : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  std::shared_ptr<SoundMeter> Head() const { return head_; }

 private:
  std::shared_ptr<SoundMeter> head_ = std::make_shared<SoundMeter>();
};

class SoundInstance : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  explicit SoundInstance(std::shared_ptr<SoundEvent> description);
  ~SoundInstance() override;

  // False once it has been let go of and has stopped.
  bool IsValid() const { return valid_; }
  const std::shared_ptr<SoundEvent>& Description() const { return description_; }

  // Plays from the beginning, also when it already plays. The device opens at the first start.
  void Start();
  void Stop(SoundStop mode);
  // It plays on to its end, and is then gone.
  void Release();
  PlaybackState State() const { return state_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  // The value is held to the parameter's range. False for a name that the event does not have.
  bool SetParameter(std::string_view name, float value);
  std::optional<float> Parameter(std::string_view name) const;

  // Where a 3D event sounds from; an attached transform places it every frame while it lives.
  void Place(Vector3 position, Vector3 velocity = {});
  void AttachTo(Transform* transform);
  void SetDistances(float minimum, float maximum);

  std::shared_ptr<SoundMix> Mix() const { return mix_; }

  // The runtime's per-frame work, in two halves around the mixing of the frame.
  void Update(float seconds);
  void Measure(double seconds);

 private:
  float Gain() const;
  float TotalPitch() const;
  VoiceSettings Settings() const;
  void Halt();
  void Free();

  std::shared_ptr<SoundEvent> description_;
  bool valid_ = true;
  bool released_ = false;
  PlaybackState state_ = PlaybackState::Stopped;
  std::optional<unsigned> voice_;
  float volume_ = 1;
  float pitch_ = 1;
  std::vector<float> parameters_;  // by the event's parameters
  Vector3 position_;
  Vector3 velocity_;
  Handle<Transform> attached_;
  bool attachedOnce_ = false;
  float minDistance_;
  float maxDistance_;
  float fade_ = 1;  // falls to 0 during a stop that fades
  std::int64_t lastOffset_ = 0;
  std::shared_ptr<SoundMix> mix_ = std::make_shared<SoundMix>();
  std::shared_ptr<SoundInstance> self_;  // while it plays on after being let go of
};

}  // namespace kv

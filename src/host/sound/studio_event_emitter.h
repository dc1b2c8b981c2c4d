// Plays one sound event on its object: at a game event, or when told to, with parameters,
// attenuation, and pitch and volume overrides, and reads the event's output level.
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_instance.h"
#include "host/sound/param_ref.h"
#include "host/sound/sound_event_handler.h"

namespace kv {

class StudioEventEmitter : public SoundEventHandler {
  KV_TYPE(SoundEventHandler)

 public:
  static constexpr float kLowest = std::numeric_limits<float>::lowest();

  std::string Event;  // its path, such as "event:/UI/Click"
  EmitterGameEvent PlayEvent = EmitterGameEvent::None;
  EmitterGameEvent StopEvent = EmitterGameEvent::None;
  bool AllowFadeout = true;
  bool TriggerOnce = false;
  bool Preload = false;                           // reads the clip when the component starts
  std::vector<std::shared_ptr<ParamRef>> Params;  // set on the instance at each play
  bool OverrideAttenuation = false;
  float OverrideMinDistance = -1;
  float OverrideMaxDistance = -1;
  std::shared_ptr<SoundInstance> instance;  // or none

  bool OverridePitch = false;
  float m_Pitch = kLowest;
  bool OverrideVolume = false;
  float m_Volume = kLowest;

  void Play();
  void Stop();
  void Stop(SoundStop stopType);
  // Lets the sound play on to its end, and forgets the event: the next play looks it up again.
  void Cleanup();
  void SetParameter(const std::string& name, float value);
  float GetParameter(const std::string& name) const;
  bool IsPlaying() const;

  float Volume() const;
  void SetVolume(float volume);
  float Pitch() const;
  void SetPitch(float pitch);
  // 1 at full scale, 0 at -80 dB and for silence.
  float Level();
  const std::shared_ptr<SoundEvent>& EventDescription() const { return eventDescription; }
  const std::shared_ptr<SoundInstance>& EventInstance() const { return instance; }

 private:
  void HandleGameEvent(EmitterGameEvent gameEvent) override;
  void OnStart() override;
  void OnDestroy() override;
  void Lookup();
  bool HasValidInstance() const { return instance && instance->IsValid(); }

  std::shared_ptr<SoundEvent> eventDescription;
  bool hasTriggered = false;
  bool isQuitting = false;
  std::shared_ptr<SoundMeter> instanceHead;
  std::shared_ptr<SoundMix> instanceChannelGroup;
};

}  // namespace kv

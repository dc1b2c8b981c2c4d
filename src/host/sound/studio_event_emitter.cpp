/*
 * Drives one sound instance through its life: look up the event, create the instance, apply
 * parameters and overrides, start, stop, release. Game events reach Play and Stop through
 * HandleGameEvent, and scripts or a module may call them directly. The event description is cached
 * between plays until Cleanup, so a new Event path takes effect only after that. The instance may
 * be null at any time, which the methods check before use.
 */
#include "host/sound/studio_event_emitter.h"

#include <cmath>
#include <set>

#include "engine/audio/sound_events.h"
#include "engine/base/application.h"
#include "engine/base/describe.h"
#include "engine/base/log.h"

namespace kv {

const Type StudioEventEmitter::kType =
    Describe<StudioEventEmitter>("FMODStudio.StudioEventEmitter")
        .Field<&StudioEventEmitter::Event>("Event")
        .Field<&StudioEventEmitter::PlayEvent>("PlayEvent")
        .Field<&StudioEventEmitter::StopEvent>("StopEvent")
        .Field<&StudioEventEmitter::AllowFadeout>("AllowFadeout")
        .Field<&StudioEventEmitter::TriggerOnce>("TriggerOnce")
        .Field<&StudioEventEmitter::Preload>("Preload")
        .Field<&StudioEventEmitter::Params>("Params")
        .Field<&StudioEventEmitter::OverrideAttenuation>("OverrideAttenuation")
        .Field<&StudioEventEmitter::OverrideMinDistance>("OverrideMinDistance")
        .Field<&StudioEventEmitter::OverrideMaxDistance>("OverrideMaxDistance")
        .Field<&StudioEventEmitter::OverridePitch>("OverridePitch")
        .Field<&StudioEventEmitter::m_Pitch>("m_Pitch")
        .Field<&StudioEventEmitter::OverrideVolume>("OverrideVolume")
        .Field<&StudioEventEmitter::m_Volume>("m_Volume");

namespace {

constexpr float kSilence = -80;  // dB
// Lifts the RMS of a full-scale sine, about 0.7071, to 1, which is 0 dB.
constexpr float kSquareRootOfTwo = 1.4142135F;

}  // namespace

void StudioEventEmitter::Lookup() {
  // A failed lookup leaves this null, so the next Play tries again.
  eventDescription = SoundEvents::FindEvent(Event);
  if (eventDescription) return;
  // Once for each path, since a scene may play it every frame.
  static std::set<std::string, std::less<>> told;
  if (told.insert(Event).second) Log::Warning("sound: no bank defines the event {}", Event);
}

void StudioEventEmitter::HandleGameEvent(EmitterGameEvent gameEvent) {
  if (PlayEvent == gameEvent) Play();
  // Not an else: when both settings name the same event, the sound is started and then stopped at
  // once.
  if (StopEvent == gameEvent) Stop();
}

void StudioEventEmitter::OnStart() {
  if (Preload) {
    Lookup();
    if (eventDescription) eventDescription->LoadSampleData();
  }
  // The base raises ObjectStart, so it comes last: a sound played at that event then finds its
  // sample data already requested.
  SoundEventHandler::OnStart();
}

// A one-shot plays on to its end; a looping event would never end, so it stops.
void StudioEventEmitter::OnDestroy() {
  isQuitting = Application::ExitCode().has_value();
  // Comes before the release below, so that an instance started by this very event is released
  // too. When the application is quitting, no such sound is started.
  if (!isQuitting) HandleGameEvent(EmitterGameEvent::ObjectDestroy);
  if (!instance) return;
  if (!instance->Description()->IsOneShot())
    instance->Stop(AllowFadeout ? SoundStop::AllowFadeOut : SoundStop::Immediate);
  instance->Release();
  instance = nullptr;
}

void StudioEventEmitter::Play() {
  // hasTriggered is set only at the end of a full play, so a failed lookup does not use up
  // TriggerOnce. Cleanup does not reset it.
  if ((TriggerOnce && hasTriggered) || Event.empty()) return;
  if (!eventDescription) Lookup();
  if (!eventDescription) return;

  if (instance && !instance->IsValid()) instance = nullptr;
  // A one-shot gets a new instance at each play, and the released one sounds on, so plays can
  // overlap. A looping event keeps its instance and is started again on it.
  if (eventDescription->IsOneShot() && instance) {
    instance->Release();
    instance = nullptr;
  }
  const bool is3D = eventDescription->Is3D();
  if (!instance) {
    instance = eventDescription->CreateInstance();
    if (is3D) instance->AttachTo(&GetTransform());
  }
  // Applied before Start, so the sound begins with these values. On a kept instance they overwrite
  // what SetParameter gave the same names.
  for (const std::shared_ptr<ParamRef>& param : Params) {
    if (param) instance->SetParameter(param->Name, param->Value);
  }
  if (is3D && OverrideAttenuation) instance->SetDistances(OverrideMinDistance, OverrideMaxDistance);

  if (OverridePitch) instance->SetPitch(m_Pitch);
  if (OverrideVolume) instance->SetVolume(m_Volume);
  instance->Start();
  hasTriggered = true;
}

void StudioEventEmitter::Stop() {
  Stop(AllowFadeout ? SoundStop::AllowFadeOut : SoundStop::Immediate);
}

void StudioEventEmitter::Stop(SoundStop stopType) {
  if (!instance) return;
  instance->Stop(stopType);
  instance->Release();
  // IsPlaying is false from here on, even while a fade-out is still heard. The description stays,
  // so the next Play needs no lookup.
  instance = nullptr;
}

void StudioEventEmitter::Cleanup() {
  if (instance) {
    instance->Release();
    instance = nullptr;
  }
  eventDescription = nullptr;
}

void StudioEventEmitter::SetParameter(const std::string& name, float value) {
  if (instance) instance->SetParameter(name, value);
}

// Without an instance the result is kLowest; an invalid instance or an unknown parameter gives 0.
float StudioEventEmitter::GetParameter(const std::string& name) const {
  if (!instance) return kLowest;
  return instance->IsValid() ? instance->Parameter(name).value_or(0) : 0;
}

bool StudioEventEmitter::IsPlaying() const {
  return HasValidInstance() && instance->State() != PlaybackState::Stopped;
}

float StudioEventEmitter::Volume() const { return HasValidInstance() ? instance->Volume() : 0; }

void StudioEventEmitter::SetVolume(float volume) {
  // Reaches the current instance only; m_Volume is unchanged, so a new instance does not take this
  // value over.
  if (HasValidInstance()) instance->SetVolume(volume);
}

float StudioEventEmitter::Pitch() const { return HasValidInstance() ? instance->Pitch() : 0; }

void StudioEventEmitter::SetPitch(float pitch) {
  if (HasValidInstance()) instance->SetPitch(pitch);
}

// Two channels at RMS 0.5 have a mean square of 0.25 and so a joint RMS of 0.5. Times the root of
// two that is 0.707, or about -3 dB, and (-3 + 80) / 80 gives roughly 0.96.
float StudioEventEmitter::Level() {
  if (!HasValidInstance()) return 0;
  instanceChannelGroup = instance->Mix();
  instanceHead = instanceChannelGroup->Head();
  const MeterReading reading = instanceHead->Output();

  float sum = 0;
  for (int i = 0; i < reading.channels; ++i) {
    const float rms = reading.rms[static_cast<std::size_t>(i)];
    sum += rms * rms;
  }
  const float rms = std::sqrt(sum / static_cast<float>(reading.channels));  // NaN without channels
  // The comparison is false for NaN as well as for 0, so a reading without channels counts as
  // silence.
  float dB = rms > 0 ? 20 * std::log10(rms * kSquareRootOfTwo) : kSilence;
  // A signal denser than a sine can pass 0 dB: an RMS of 1 gives about +3 dB, which is cut to 0
  // and so to level 1.
  if (dB > 0) dB = 0;
  return (dB - kSilence) / -kSilence;
}

}  // namespace kv

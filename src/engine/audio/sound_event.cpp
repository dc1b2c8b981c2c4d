/*
 * Turns an event's definition into instances and keeps the cache of decoded clips that events
 * share. An event fetches its clip at the first need and keeps the outcome, even a failure. The
 * cache holds each clip by name and channel choice, and the clip makes its device buffer when
 * first asked.
 */
#include "engine/audio/sound_event.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/assets/resources.h"
#include "engine/audio/loaded_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/sound_events.h"
#include "engine/audio/sound_instance.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace kv {

const Type VolumeGroup::kType = Describe<VolumeGroup>("Engine.Audio.VolumeGroup");
const Type SoundEvent::kType = Describe<SoundEvent>("Engine.Audio.SoundEvent");

float SoundParameter::Clamp(float value) const {
  // A clamp would hand a NaN on, and it would spread into volume and pitch.
  return std::isnan(value) ? initial : std::clamp(value, minimum, maximum);
}

float SoundParameter::FactorAt(const std::optional<Factors>& factors, float value) const {
  if (!factors) return 1;
  // Over a range of 0 to 10 with factors 0.5 and 1.5, the value 5 gives a share of 0.5 and a
  // factor of 1. An empty range takes the factor at the minimum, which avoids dividing by zero.
  const float share = maximum > minimum ? (Clamp(value) - minimum) / (maximum - minimum) : 0;
  return factors->atMinimum + (factors->atMaximum - factors->atMinimum) * share;
}

SoundEvent::SoundEvent(Definition definition) : definition_(std::move(definition)) {}
SoundEvent::~SoundEvent() = default;

const SoundParameter* SoundEvent::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(definition_.parameters, name, &SoundParameter::name);
  // The pointer leads into the event's own definition, so it must not outlive the event.
  return found == definition_.parameters.end() ? nullptr : &*found;
}

std::shared_ptr<SoundInstance> SoundEvent::CreateInstance() {
  auto instance =
      std::make_shared<SoundInstance>(std::static_pointer_cast<SoundEvent>(shared_from_this()));
  SoundEvents::Track(instance);
  return instance;
}

void SoundEvent::LoadSampleData() {
  if (clipTried_) return;
  // Set before the attempt, so an unreadable clip is not asked for at every start.
  clipTried_ = true;
  // Spatial events ask for mono, because the library places mono buffers in the world but plays
  // stereo ones as they are.
  clip_ = LoadedClip::Get(definition_.clip, definition_.spatial);
}

const LoadedClip* SoundEvent::Clip() {
  LoadSampleData();
  return clip_.get();
}

namespace {

using ClipKey = std::pair<std::string, bool>;

std::map<ClipKey, std::shared_ptr<const LoadedClip>>& TheClips() {
  static std::map<ClipKey, std::shared_ptr<const LoadedClip>> clips;
  return clips;
}

}  // namespace

unsigned LoadedClip::Buffer() const {
  // Made late, so that clips can be decoded without an open device.
  if (!buffer) buffer = SoundDevice::MakeBuffer(clip);
  return buffer;
}

std::shared_ptr<const LoadedClip> LoadedClip::Get(const std::string& name, bool mono) {
  const ClipKey key(name, mono);
  if (const auto found = TheClips().find(key); found != TheClips().end()) return found->second;

  std::shared_ptr<LoadedClip> loaded;
  try {
    const std::optional<ResourceFile> file = Resources::ReadText(name);
    if (!file) throw Error(ErrorKind::NotFound, "resources/{}: there is no such sound", name);
    SoundClip clip = DecodeSoundClip(file->path, file->content);
    loaded = std::make_shared<LoadedClip>();
    loaded->clip = mono ? clip.MixedToMono() : std::move(clip);
  } catch (const Error& error) {
    Log::Error("sound: {}", error.what());
  }
  // A failure is stored as an empty pointer, so later calls find it and neither read nor log
  // again.
  TheClips()[key] = loaded;
  return loaded;
}

int LoadedClip::Count() {
  // Empty pointers stand for clips that failed and are left out.
  return static_cast<int>(
      std::ranges::count_if(TheClips(), [](const auto& entry) { return entry.second != nullptr; }));
}

void LoadedClip::ForgetAll() {
  for (const auto& [key, loaded] : TheClips()) {
    // This must run while the device is open, since DeleteBuffer does nothing afterwards.
    if (loaded) SoundDevice::DeleteBuffer(loaded->buffer);
  }
  TheClips().clear();
}

}  // namespace kv

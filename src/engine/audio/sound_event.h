// What a sound event is, as a bank describes it: its clip, how it plays and what drives it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type.h"

namespace kv {

class SoundInstance;
struct LoadedClip;

// The values of the two enumerations are those that scripts pass.
enum class SoundStop { AllowFadeOut = 0, Immediate = 1 };
enum class PlaybackState { Playing = 0, Sustaining = 1, Stopped = 2, Starting = 3, Stopping = 4 };

// A volume group: every event that names it is scaled by its volume.
class VolumeGroup : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  explicit VolumeGroup(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const { return path_; }
  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }

 private:
  std::string path_;
  float volume_ = 1;
};

// A value that the game sets on an instance, within its range. It scales the volume or the pitch
// (or both) by a factor that goes in a straight line from one end of the range to the other.
struct SoundParameter {
  struct Factors {
    float atMinimum = 1;
    float atMaximum = 1;
  };

  std::string name;
  float minimum = 0;
  float maximum = 1;
  float initial = 0;
  std::optional<Factors> volume;
  std::optional<Factors> pitch;

  float Clamp(float value) const;
  float VolumeAt(float value) const { return FactorAt(volume, value); }
  float PitchAt(float value) const { return FactorAt(pitch, value); }

 private:
  float FactorAt(const std::optional<Factors>& factors, float value) const;
};

class SoundEvent : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  struct Definition {
    std::string path;  // "event:/UI/Click"
    std::string clip;  // the built-in resource that holds the sound
    bool loop = false;
    bool spatial = false;
    float minDistance = 1;
    float maxDistance = 20;
    float volume = 1;
    float fadeOut = 0;                   // seconds that a stop which allows it takes
    std::shared_ptr<VolumeGroup> group;  // or none
    std::vector<SoundParameter> parameters;
  };

  explicit SoundEvent(Definition definition);
  ~SoundEvent() override;

  const std::string& Path() const { return definition_.path; }
  bool IsOneShot() const { return !definition_.loop; }
  bool Is3D() const { return definition_.spatial; }
  const Definition& Defined() const { return definition_; }
  const SoundParameter* FindParameter(std::string_view name) const;

  std::shared_ptr<SoundInstance> CreateInstance();

  // Reads and decodes the clip now rather than at the first start. A clip that cannot be read is
  // logged with its path and the cause, once, and its event plays nothing.
  void LoadSampleData();
  // None when the clip cannot be read.
  const LoadedClip* Clip();

 private:
  Definition definition_;
  std::shared_ptr<const LoadedClip> clip_;
  bool clipTried_ = false;
};

}  // namespace kv

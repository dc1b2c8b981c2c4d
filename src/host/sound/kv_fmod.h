// Volumes of the music and effect groups, and fire-and-forget one-shot events.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/object.h"

namespace kv {

class KvFmod : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static constexpr std::string_view musicVca = "vca:/Music";
  static constexpr std::string_view sfxVca = "vca:/SFX";

  // Pause sets 0 and resume 1, not the volume from before the pause. A group that no bank
  // defines throws.
  static void PauseBackgroundMusic();
  static void ResumeBackgroundMusic();
  static void SetBackgroundMusicVolume(float volume);
  static void PauseEffectSound();
  static void ResumeEffectSound();
  static void SetEffectSoundVolume(float volume);
  // At the world's origin; an unknown path is logged.
  static void PlayOneShot(const std::string& path);
};

}  // namespace kv

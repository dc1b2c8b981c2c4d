/*
 * Sets the volume of the music and effect groups by path and plays events that nobody keeps a
 * handle on. The volume calls all go through SetGroupVolume, which throws for an unknown group,
 * while an unknown event only leaves a warning.
 */
#include "host/sound/kv_fmod.h"

#include "engine/audio/sound_events.h"
#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"

namespace kv {

const Type KvFmod::kType = Describe<KvFmod>("KvFmod");

namespace {

// Looked up afresh each time, as the game may hold none of the groups.
void SetGroupVolume(std::string_view path, float volume) {
  const std::shared_ptr<VolumeGroup> group = SoundEvents::FindVolumeGroup(path);
  if (!group) throw Error(ErrorKind::NotFound, "no sound bank defines the volume group {}", path);
  // The volume is passed on as given, without a clamp.
  group->SetVolume(volume);
}

}  // namespace

void KvFmod::PauseBackgroundMusic() { SetGroupVolume(musicVca, 0); }
// Music set to 0.4 and then paused comes back at 1, so a caller who wants 0.4 must set it again.
void KvFmod::ResumeBackgroundMusic() { SetGroupVolume(musicVca, 1); }
void KvFmod::SetBackgroundMusicVolume(float volume) { SetGroupVolume(musicVca, volume); }
void KvFmod::PauseEffectSound() { SetGroupVolume(sfxVca, 0); }
void KvFmod::ResumeEffectSound() { SetGroupVolume(sfxVca, 1); }
void KvFmod::SetEffectSoundVolume(float volume) { SetGroupVolume(sfxVca, volume); }

void KvFmod::PlayOneShot(const std::string& path) {
  if (!SoundEvents::PlayOneShot(path, Vector3(0)))
    Log::Warning("sound: no bank defines the event {}", path);
}

}  // namespace kv

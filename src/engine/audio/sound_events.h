// The sound runtime: events and volume groups by path, the listeners, and the per-frame mixing.
//
// The built-in resource "fmodevent/fmodstudiosettings" names the banks, built-in JSON resources
// that define events and volume groups (docs/sound.md has the format). They are read at the first
// look-up; the device opens only at the first sound.
#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/sound_event.h"
#include "engine/audio/sound_instance.h"

namespace kv {

struct ListenerPlacement {
  Vector3 position;
  Vector3 velocity;
  Vector3 forward = kForward;
  Vector3 up = kUp;
};

struct SoundStats {
  int instances = 0;  // that have not yet been let go of and stopped
  int voicesInUse = 0;
  int voicesMade = 0;
  int clips = 0;  // decoded and held
};

class SoundEvents {
 public:
  static constexpr std::string_view kSettings = "fmodevent/fmodstudiosettings";
  static constexpr int kMostListeners = 8;

  // None for a path that no bank defines.
  static std::shared_ptr<SoundEvent> FindEvent(std::string_view path);
  static std::shared_ptr<VolumeGroup> FindVolumeGroup(std::string_view path);

  // Starts an instance there and lets go of it at once. False for an unknown path.
  static bool PlayOneShot(std::string_view path, Vector3 position);

  // The lowest-numbered listener that is present is the one heard from.
  static void SetListenerPresent(int number, bool present);
  static void PlaceListener(int number, const ListenerPlacement& placement);

  static SoundStats Stats();

  // For SoundInstance: the instances that the runtime steps each frame.
  static void Track(std::shared_ptr<SoundInstance> instance);
};

}  // namespace kv

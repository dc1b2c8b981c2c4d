// A decoded clip, with its copy on the device once it has played.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound_clip.h"

namespace kv {

struct LoadedClip {
  SoundClip clip;
  mutable unsigned buffer = 0;  // 0 until the first play

  unsigned Buffer() const;  // on the open device

  // Clips are shared between events and kept, since a game has few and small ones. A clip that
  // cannot be read is logged with its path and the cause, once, and gives none.
  static std::shared_ptr<const LoadedClip> Get(const std::string& name, bool mono);
  static int Count();
  static void ForgetAll();
};

}  // namespace kv

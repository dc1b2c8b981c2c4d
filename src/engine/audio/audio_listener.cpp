/*
 * Gives AudioListener its runtime type, under the name "Engine.AudioListener".
 */
#include "engine/audio/audio_listener.h"

#include "engine/base/describe.h"

namespace kv {

const Type AudioListener::kType = Describe<AudioListener>("Engine.AudioListener");

}  // namespace kv

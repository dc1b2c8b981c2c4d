// Gets a script the texture of an image outside the game's assets, such as a player's portrait.
#pragma once

#include <string>

#include "engine/scene/routine.h"
#include "script/script_function.h"

namespace kv {

// The file at `path` is the cache of `url`. Reads and decodes on a worker, and calls back in a
// later frame. A damaged PNG or JPEG gives a blank texture; any other failure is only logged.
Routine FetchTexture(std::string url, std::string path, ScriptFunction callback);

}  // namespace kv

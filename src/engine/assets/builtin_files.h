// The files of builtin/, compiled into the program.
#pragma once

#include <span>

#include "engine/base/embedded_file.h"

namespace kv {

// In the order of their paths, such as "scenes/start.scene". The build writes the definition.
std::span<const EmbeddedFile> BuiltinFiles();

}  // namespace kv

// Imports an FBX, glTF or OBJ model as one static mesh.
#pragma once

#include <string>

#include "engine/assets/mesh.h"
#include "pack/source_reader.h"

namespace kv {

// In our space and in metres, with the nodes' transforms baked in and a submesh for each material.
// The model's companion files are read through the reader too.
MeshData ImportModel(const std::string& path, SourceReader& reader);

}  // namespace kv

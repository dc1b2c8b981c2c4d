// The descriptors of the navigation classes that are only data.
#include "engine/base/describe.h"
#include "engine/navigation/nav_mesh_area.h"
#include "engine/navigation/nav_mesh_path.h"

namespace kv {

const Type NavMeshArea::kType =
    Describe<NavMeshArea>("Engine.NavMeshArea").Field<&NavMeshArea::area>("area");

const Type NavMeshPath::kType = Describe<NavMeshPath>("Engine.NavMeshPath");

}  // namespace kv

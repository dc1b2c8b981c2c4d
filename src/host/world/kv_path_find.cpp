/*
 * Answers each query with a freshly allocated path, so a result that a caller still holds is not
 * overwritten by the next query.
 */
#include "host/world/kv_path_find.h"

#include "engine/base/describe.h"
#include "engine/navigation/nav_mesh.h"

namespace kv {

const Type KvPathFind::kType = Describe<KvPathFind>("KvPathFind");

bool KvPathFind::GetPath(Vector3 from, Vector3 to, int mask, std::shared_ptr<NavMeshPath>& path) {
  path = std::make_shared<NavMeshPath>();
  return NavMesh::CalculatePath(from, to, mask, *path);
}

}  // namespace kv

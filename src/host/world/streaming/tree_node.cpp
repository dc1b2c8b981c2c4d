// Scripts run while an instance is made, and may leave the node, enter it again or destroy the
// instance. Comparing visits afterwards tells whether the work is still wanted.
#include "host/world/streaming/tree_node.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "host/world/streaming/kv_quad_tree_obj_mgr.h"

namespace kv {
namespace {

// Halving a 32-bit length gives 33 levels at most.
constexpr int kMaxDepth = 128;

void MoveChildren(TreeNode& node, TreeNodes& into) {
  for (const Quadrant& quadrant : kQuadrants) {
    if (auto& child = node.*quadrant.child) into.push_back(std::move(child));
  }
}

// Without a manager there are no counts: they went with it.
void GiveCountBack(std::string_view path) {
  if (KvQuadTreeObjMgr* manager = KvQuadTreeObjMgr::Instance()) manager->RemoveGameObject(path);
}

}  // namespace

const Type TreeNode::kType = Describe<TreeNode>("TreeNode");

// A loop, because a script can make a chain of nodes longer than the stack is deep.
TreeNode::~TreeNode() {
  TreeNodes orphans;
  MoveChildren(*this, orphans);
  while (!orphans.empty()) {
    const std::shared_ptr<TreeNode> node = std::move(orphans.back());
    orphans.pop_back();
    if (node.use_count() == 1) MoveChildren(*node, orphans);
  }
}

void TreeNode::RequireSaneDepth(int depth) {
  if (depth < kMaxDepth) return;
  throw Error(ErrorKind::InvalidOperation,
              "the quadtree has a cycle, or is more than {} levels deep", kMaxDepth);
}

void TreeNode::OnEnter() {
  if (!objects.empty() || isLoading) return;
  isLoading = true;
  const Visit visit = ++visit_;
  for (const StreamedRecord& record : std::vector(serializeInfo)) {
    Request(record);
    if (visit_ != visit) return;
  }
}

void TreeNode::Request(const StreamedRecord& record) {
  KvQuadTreeObjMgr* manager = KvQuadTreeObjMgr::Instance();
  if (!manager) throw Error(ErrorKind::NullReference, "there is no KvQuadTreeObjMgr");
  // The count is taken under this path, whatever a script does to the record meanwhile.
  auto step = [node = std::static_pointer_cast<TreeNode>(shared_from_this()), visit = visit_,
               path = record->prefabPath](const StreamedRecord& info,
                                          const Handle<SceneObject>& prefab) {
    node->Receive(visit, path, *info, prefab.Get());
  };
  if (asyncLoad) {
    manager->AddGameObject(record, std::move(step));
  } else {
    manager->AddGameObjectSync(record, std::move(step));
  }
}

void TreeNode::Receive(Visit visit, const std::string& path, const GameObjectSerializeInfo& record,
                       const SceneObject* prefab) {
  if (!prefab) return Log::Warning("no prefab:{}", path);
  if (visit != visit_) return GiveCountBack(path);
  loadedPrefab.push_back(path);
  if (!isEnter) return unLoad();
  AddInstance(record, *prefab);
}

void TreeNode::AddInstance(const GameObjectSerializeInfo& record, const SceneObject& prefab) {
  const Visit visit = visit_;
  const Handle<SceneObject> instance = Instantiate(prefab);
  const auto isWanted = [&] { return instance && visit_ == visit; };

  if (isWanted()) Guarded([&] { record.ApplyTo(*instance); });
  if (const ScriptFunction onLoad = onGameObjectLoad; onLoad && isWanted()) onLoad(instance);
  if (isWanted()) {
    objects.push_back(instance);
  } else if (instance) {
    Destroy(*instance);
  }
}

void TreeNode::OnExit() {
  isLoading = false;
  ++visit_;
  unLoad();
}

void TreeNode::unLoad() {
  for (const Handle<SceneObject>& object : std::exchange(objects, {})) {
    if (object) Destroy(*object);
  }
  for (const std::string& path : std::exchange(loadedPrefab, {})) GiveCountBack(path);
}

}  // namespace kv

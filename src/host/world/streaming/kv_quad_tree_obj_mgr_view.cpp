// Which nodes are in view, and entering and leaving them.
#include <cmath>
#include <utility>

#include "engine/base/error.h"
#include "host/world/streaming/kv_quad_tree_obj_mgr.h"

namespace kv {
namespace {

// Squares that only touch do not overlap.
bool isInsert(Vector3 centerA, float rangeA, Vector3 centerB, float rangeB) {
  // Ranges are half-sizes and height is ignored. Centres 10 apart on x with ranges 4 and 6 give 10
  // < 10, so the squares do not overlap.
  const float reach = rangeA + rangeB;
  return std::abs(centerA.x - centerB.x) < reach && std::abs(centerA.z - centerB.z) < reach;
}

// Visit tests a node and Collect lists it and visits its children, so parents come before
// children. A node out of view hides its whole subtree, even a child that would overlap the view
// by itself; nodes placed by hand must allow for that.
struct ViewQuery {
  void Visit(const std::shared_ptr<TreeNode>& node, int depth) const {
    if (node && isInsert(node->center, node->range, position, range)) Collect(node, depth);
  }

  void Collect(const std::shared_ptr<TreeNode>& node, int depth) const {
    // Nodes linked by scripts can form a cycle, and this check turns an endless recursion into an
    // error.
    TreeNode::RequireSaneDepth(depth);
    if (!node->serializeInfo.empty()) found.push_back(node);
    Visit(node->leftDown, depth + 1);
    Visit(node->leftUp, depth + 1);
    Visit(node->rightDown, depth + 1);
    Visit(node->rightUp, depth + 1);
  }

  Vector3 position;
  float range;
  // A reference, so results go straight into the caller's list, after whatever it already holds.
  TreeNodes& found;
};

// The result refers to the tree's own pointer and is valid only while the tree is. A tree without
// a root is allowed: Visit skips the null node.
const std::shared_ptr<TreeNode>& RootOf(const KvQuadTree* tree) {
  if (!tree) throw Error(ErrorKind::NullReference, "a KvQuadTree is missing");
  return tree->root;
}

}  // namespace

void KvQuadTreeObjMgr::getVisableNode(const std::shared_ptr<TreeNode>& node, Vector3 playPos,
                                      float visableRange, TreeNodes* newVisableRegion) const {
  ViewQuery{playPos, visableRange, *newVisableRegion}.Visit(node, 0);
}

TreeNodes KvQuadTreeObjMgr::getNodesAtPosition(Vector3 playerPos, const KvQuadTree* largeTree,
                                               float largeRange, const KvQuadTree* mediumTree,
                                               float mediumRange, const KvQuadTree* smallTree,
                                               float smallRange) const {
  TreeNodes inView;
  getVisableNode(RootOf(largeTree), playerPos, largeRange, &inView);
  getVisableNode(RootOf(mediumTree), playerPos, mediumRange, &inView);
  getVisableNode(RootOf(smallTree), playerPos, smallRange, &inView);
  return inView;
}

TreeNodes KvQuadTreeObjMgr::GetVisableNodes(bool isFirstLoad, const KvQuadTree* largeTree,
                                            const KvQuadTree* midTree, const KvQuadTree* smallTree,
                                            Vector3 playerPos, float largeRange, float midRange,
                                            float smallRange) {
  TreeNodes inView;
  if (isFirstLoad) {
    getVisableNode(RootOf(largeTree), playerPos, largeRange, &inView);
    // These nodes are noted but not entered. The next ordinary call treats them as the previous
    // view: it enters those still in view and calls OnExit on the others.
    curEnterNodes = inView;
    return inView;
  }
  // A missing tree throws here, before curEnterNodes or a node's flag has changed.
  inView = getNodesAtPosition(playerPos, largeTree, largeRange, midTree, midRange, smallTree,
                              smallRange);
  // The new view is stored before any node is entered, so a RemoveAll called from within OnEnter
  // already works on the new nodes.
  const TreeNodes previous = std::exchange(curEnterNodes, inView);
  // All old flags are cleared and the next loop sets them again for nodes that remain, so a flag
  // still unset at the end marks a node that has left. From A and B to B and C, only A exits.
  for (const auto& node : previous) node->isEnter = false;
  // Entering comes first, so that a template which old and new nodes share stays loaded.
  for (const auto& node : inView) {
    node->isEnter = true;
    // This must be set before OnEnter, which reads it to choose between the queue and an immediate
    // load.
    node->asyncLoad = true;
    // A node that stays in view gets this call each time, and returns at once while it is marked
    // as loading or has objects.
    Guarded([&] { node->OnEnter(); });
  }
  for (const auto& node : previous) {
    if (!node->isEnter) node->OnExit();
  }
  return inView;
}

void KvQuadTreeObjMgr::RemoveAll() {
  // The loop runs over a copy, because leaving a node can set off calls that change curEnterNodes.
  for (const auto& node : TreeNodes(curEnterNodes)) {
    node->isEnter = false;
    node->OnExit();
  }
  // Paths still waiting are released without regard to the timeout. The list is emptied first, so
  // a release that leads back here does not handle them twice.
  for (const auto& [path, idleSince] : std::exchange(unloadList, {})) Release(path);
}

}  // namespace kv

// Building a tree, from bounds or node by node, and its own count of templates.
#include "host/world/streaming/kv_quad_tree.h"

#include <algorithm>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "host/world/streaming/streamed_template.h"

namespace kv {
namespace {

using Inputs = std::vector<const GameObjectInfo*>;

std::shared_ptr<TreeNode> MakeNode(Vector3 center, int range) {
  auto node = std::make_shared<TreeNode>();
  node->center = center;
  node->range = static_cast<float>(range);
  return node;
}

// An index into kQuadrants. A point on either dividing line belongs to the last quadrant.
std::size_t QuadrantOf(Vector3 point, Vector3 center) {
  const Vector3 offset = point - center;
  // The last quadrant is left out of the search, so the not-found result, end() - 1, is already
  // its index. Multiplying by the side's sign tests both axes at once: an offset of x -3 and z 5
  // matches the quadrant whose x is negative and z positive.
  const auto* found = std::find_if(kQuadrants.begin(), kQuadrants.end() - 1, [&](const auto& side) {
    return offset.x * side.x > 0 && offset.z * side.z > 0;
  });
  return found - kQuadrants.begin();
}

// A small square counts as inside even where it reaches out.
bool contains(Vector3 parentCenter, float parentLength, Vector3 childCenter, float childLength) {
  const auto isInside = [&](float parent, float child) {
    return child + childLength < parent + parentLength &&
           child - childLength > parent - parentLength;
  };
  // All comparisons are strict. A child at 4 with length 4, in a parent at 0 with length 8,
  // reaches exactly 8 and fails the first test; 4 < 8 * 0.5 fails too, so it is not contained.
  return (isInside(parentCenter.x, childCenter.x) && isInside(parentCenter.z, childCenter.z)) ||
         childLength < parentLength * 0.5F;
}

// An input without a gameObject adds only its record, so objects can be shorter than serializeInfo
// and the two must not be matched by index.
void Keep(TreeNode& node, const GameObjectInfo& input) {
  if (input.gameObject) node.objects.push_back(input.gameObject);
  node.serializeInfo.push_back(input.serializeInfo);
}

// `length` is the half-size of the node's own cell. A child covers twice its cell: the tree is
// loose.
void Build(TreeNode& node, const Inputs& inputs, int length, int minLength) {
  // Integer halving drops the remainder: a length of 5 puts the child centres 2 away on each axis
  // and passes 2 down as their length.
  const int half = length / 2;
  const auto centerOf = [&](const Quadrant& quadrant) {
    return node.center + Vector3(quadrant.x, 0, quadrant.z) * static_cast<float>(half);
  };

  std::array<Inputs, kQuadrants.size()> shares;
  for (const GameObjectInfo* input : inputs) {
    const std::size_t i = QuadrantOf(input->center, node.center);
    // The quadrant is tested at twice its cell. In a node at 0 with length 8, the quadrant centred
    // on 4 spans -4 to 12, so an object at 1 with extents 4.5 goes into it although it crosses the
    // dividing line. What does not fit stays with this node.
    if (contains(centerOf(kQuadrants[i]), static_cast<float>(length), input->center,
                 input->extents)) {
      shares[i].push_back(input);
    } else {
      Keep(node, *input);
    }
  }

  // A leaf takes its shares back in the loop below. The test for 0 ends the recursion when
  // minLength is negative, because halving settles at 0 and would never get below it.
  const bool isLeaf = minLength >= length || length == 0;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    if (isLeaf || std::ssize(shares[i]) < KvQuadTree::minCount) {
      for (const GameObjectInfo* input : shares[i]) Keep(node, *input);
    } else {
      auto& child = node.*kQuadrants[i].child;
      // The child's range is the full length while its own cell is half: a node of length 8 makes
      // children of range 8 that divide their inputs with length 4.
      child = MakeNode(centerOf(kQuadrants[i]), length);
      Build(*child, shares[i], half, minLength);
    }
  }
}

}  // namespace

const Type KvQuadTree::kType = Describe<KvQuadTree>("KvQuadTree");

void KvQuadTree::GenTree(std::span<const GameObjectInfo> allGameObjects, Vector3 center,
                         int totalLength, int minLength) {
  // The inputs point into the caller's span, which is enough because nodes copy the handles they
  // keep. Every record is checked before root is replaced, so a throw leaves the earlier tree in
  // place. The number in the message counts from 1.
  Inputs inputs;
  for (const GameObjectInfo& input : allGameObjects) {
    if (!input.serializeInfo) {
      throw Error(ErrorKind::NullReference, "object {} has no serializeInfo", inputs.size() + 1);
    }
    inputs.push_back(&input);
  }
  // Objects outside the root's square are not dropped: they go down into a quadrant that accepts
  // them or stay with the root.
  root = MakeNode(center, totalLength);
  Build(*root, inputs, totalLength, minLength);
}

std::shared_ptr<KvQuadTree> KvQuadTree::CreateTree(Vector3 center, int range) {
  auto tree = std::make_shared<KvQuadTree>();
  tree->root = MakeNode(center, range);
  return tree;
}

std::shared_ptr<TreeNode> KvQuadTree::AddNode(TreeNode& node, std::string_view type, Vector3 center,
                                              int range, ScriptFunction func) const {
  // The last entry is excluded from the search, so an unknown type yields an iterator to that
  // entry, which can be dereferenced, and not the end of the array.
  const auto* quadrant =
      std::ranges::find(kQuadrants.begin(), kQuadrants.end() - 1, type, &Quadrant::name);
  auto child = MakeNode(center, range);
  child->onGameObjectLoad = std::move(func);
  // This replaces a child that already sits in the quadrant. Center and range are taken as given
  // and are not checked against the parent's.
  node.*quadrant->child = child;
  return child;
}

StreamedRecord KvQuadTree::AddNodeGameObjectInfo(TreeNode& node, std::string prefabInfo,
                                                 std::string parentPath, Vector3 localPostion,
                                                 Vector3 localRotation, Vector3 localScale,
                                                 std::string layer, std::string name) const {
  auto record = std::make_shared<GameObjectSerializeInfo>();
  record->prefabPath = std::move(prefabInfo);
  record->parentPath = std::move(parentPath);
  record->localPositioon = localPostion;
  record->localRotation = localRotation;
  record->localScale = localScale;
  record->layer = std::move(layer);
  record->name = std::move(name);
  // Node and caller share one record, so lightmaps and child layers added to the returned record
  // afterwards belong to the node too.
  node.serializeInfo.push_back(record);
  return record;
}

Handle<SceneObject> KvQuadTree::AddGameObject(std::string_view prefabPath) {
  if (PrefabInfo* known = FindIn(prefabMap, prefabPath)) {
    ++known->refCount;
    return known->prefab;
  }
  const std::string path(prefabPath);
  // The load comes before the entry is stored, so a throw leaves no count behind. A load that
  // gives none is stored all the same, and later calls return that none and raise the count
  // without loading again.
  Handle<SceneObject> prefab = streamed_template::Load(path);
  prefabMap[path] = {.name = path, .prefab = prefab, .refCount = 1};
  return prefab;
}

void KvQuadTree::RemoveGameObject(std::string_view prefabPath) {
  const auto known = prefabMap.find(prefabPath);
  // Unknown paths are ignored. Two adds need two removes: the first brings the count from 2 to 1,
  // the second erases the entry, and the next add loads again.
  if (known != prefabMap.end() && --known->second.refCount == 0) prefabMap.erase(known);
}

}  // namespace kv

// A loose quadtree of streamed objects on the ground plane: built from bounds and exported by level
// tools, and rebuilt node by node by the game's scripts.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/string_map.h"
#include "host/world/streaming/tree_node.h"

namespace kv {

// What GenTree is told of one scene object.
struct GameObjectInfo {
  Handle<SceneObject> gameObject;  // may be none
  Vector3 center;
  float extents = 0;  // half the side of its footprint
  std::string parentPath;
  StreamedRecord serializeInfo;
};

struct PrefabInfo {
  std::string name;
  Handle<SceneObject> prefab;
  int refCount = 0;
};

class KvQuadTree : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static constexpr int minCount = 1;  // a quadrant with fewer records gets no child

  // The lengths are half-sizes: of the root, and of the largest cell that is not divided.
  void GenTree(std::span<const GameObjectInfo> allGameObjects, Vector3 center, int totalLength,
               int minLength);

  // Lua source that sets the global `root`; empty without a root.
  std::string ToLua() const;
  void printNode(const TreeNode& node, int spaceNum, std::string* text) const;

  static std::shared_ptr<KvQuadTree> CreateTree(Vector3 center, int range);
  // A type that names no quadrant means "rightDown".
  std::shared_ptr<TreeNode> AddNode(TreeNode& node, std::string_view type, Vector3 center,
                                    int range, ScriptFunction func) const;
  StreamedRecord AddNodeGameObjectInfo(TreeNode& node, std::string prefabInfo,
                                       std::string parentPath, Vector3 localPostion,
                                       Vector3 localRotation, Vector3 localScale, std::string layer,
                                       std::string name) const;

  // The tree's own count of templates, apart from the streaming manager's. It never gives a bundle
  // reference back.
  Handle<SceneObject> AddGameObject(std::string_view prefabPath);
  void RemoveGameObject(std::string_view prefabPath);

  std::shared_ptr<TreeNode> root;

 private:
  StringMap<PrefabInfo> prefabMap;
};

}  // namespace kv

// A square of a quadtree, which makes the objects of its records when it is entered and destroys
// them when it is left.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/world/streaming/game_object_serialize_info.h"
#include "script/script_function.h"

namespace kv {

class TreeNode : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  ~TreeNode() override;

  // Scripts can link nodes into a cycle, so every walk calls this on its way down. It throws at a
  // depth that no real tree has.
  static void RequireSaneDepth(int depth);

  // Requests every record from the streaming manager, unless the node holds objects or is loading.
  void OnEnter();
  // Requests that still wait will make nothing, even if the node is entered again before their
  // turn.
  void OnExit();
  bool equal(const TreeNode* node) const { return node == this; }

  Vector3 center;
  float range = 0;  // half the side
  std::shared_ptr<TreeNode> leftUp, leftDown, rightUp, rightDown;
  std::vector<StreamedRecord> serializeInfo;  // none of them null
  std::vector<Handle<SceneObject>> objects;   // its instances; after GenTree, the source objects
  bool isEnter = false;
  float priority = 0;  // for the scripts
  bool isLoading = false;
  Handle<SceneObject> cube;               // for the scripts
  std::vector<std::string> loadedPrefab;  // each stands for one count in the streaming manager
  bool asyncLoad = true;
  ScriptFunction onGameObjectLoad;

 private:
  // Tells one stay in view from the next.
  using Visit = std::uint64_t;

  void Request(const StreamedRecord& record);
  void Receive(Visit visit, const std::string& path, const GameObjectSerializeInfo& record,
               const SceneObject* prefab);
  void AddInstance(const GameObjectSerializeInfo& record, const SceneObject& prefab);
  void unLoad();

  Visit visit_ = 0;
};

using TreeNodes = std::vector<std::shared_ptr<TreeNode>>;

struct Quadrant {
  std::string_view name;
  std::shared_ptr<TreeNode> TreeNode::*child;
  float x, z;  // the side of the node's centre that it lies on
};

// In the order of building and of export.
inline constexpr std::array<Quadrant, 4> kQuadrants{{
    {"leftUp", &TreeNode::leftUp, -1, -1},
    {"leftDown", &TreeNode::leftDown, -1, 1},
    {"rightUp", &TreeNode::rightUp, 1, -1},
    {"rightDown", &TreeNode::rightDown, 1, 1},
}};

}  // namespace kv

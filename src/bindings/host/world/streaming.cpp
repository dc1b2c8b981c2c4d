#include "bindings/host/world.h"
#include "engine/base/error.h"
#include "host/world/streaming/kv_quad_tree_obj_mgr.h"
#include "script/class.h"

namespace kv {
namespace script {

// These two records have no type table: they cross as plain tables with their fields' names.
template <>
struct Convert<LightmapInfo> : ConvertRecord {
  static LightmapInfo Check(lua_State* l, int at) {
    LightmapInfo info;
    ReadField(l, at, "gameObjectName", info.gameObjectName);
    ReadField(l, at, "lightmapIndex", info.lightmapIndex);
    ReadField(l, at, "lightmapScaleOffset", info.lightmapScaleOffset);
    return info;
  }
  static void Push(lua_State* l, const LightmapInfo& info) {
    PushNewTable(l, 0);
    WriteField(l, "gameObjectName", info.gameObjectName);
    WriteField(l, "lightmapIndex", info.lightmapIndex);
    WriteField(l, "lightmapScaleOffset", info.lightmapScaleOffset);
  }
};

template <>
struct Convert<GameObjectInfo> : ConvertRecord {
  static GameObjectInfo Check(lua_State* l, int at) {
    GameObjectInfo info;
    ReadField(l, at, "gameObject", info.gameObject);
    ReadField(l, at, "center", info.center);
    ReadField(l, at, "extents", info.extents);
    ReadField(l, at, "parentPath", info.parentPath);
    ReadField(l, at, "serializeInfo", info.serializeInfo);
    return info;
  }
};

}  // namespace script

namespace {

using Record = GameObjectSerializeInfo;
using Manager = KvQuadTreeObjMgr;

void SetRecords(TreeNode& node, std::vector<StreamedRecord> records) {
  std::erase(records, nullptr);
  node.serializeInfo = std::move(records);
}

void GenTree(KvQuadTree& tree, const std::optional<std::vector<GameObjectInfo>>& allGameObjects,
             Vector3 center, int totalLength, int minLength) {
  if (!allGameObjects) throw Error(ErrorKind::NullReference, "GenTree needs a list of objects");
  tree.GenTree(*allGameObjects, center, totalLength, minLength);
}

// Lists are copied as they cross, so the script's own table has to be written to.
ScriptTable AppendVisibleNodes(const Manager& manager, const std::shared_ptr<TreeNode>& node,
                               Vector3 position, float range, ScriptTable list) {
  if (!list) throw Error(ErrorKind::NullReference, "getVisableNode needs a list");
  TreeNodes found;
  manager.getVisableNode(node, position, range, &found);
  for (const auto& each : found) list.Append(each);
  return list;
}

}  // namespace

void Lua_TreeNode::reg(lua_State* l) {
  script::Class<TreeNode>(l, "TreeNode")
      .Constructor<&script::New<TreeNode>>()
      .Method<&TreeNode::OnEnter>("OnEnter")
      .Method<&TreeNode::OnExit>("OnExit")
      .Method<&TreeNode::equal>("equal")
      .Property<&TreeNode::center>("center")
      .Property<&TreeNode::range>("range")
      .Property<&TreeNode::leftUp>("leftUp")
      .Property<&TreeNode::leftDown>("leftDown")
      .Property<&TreeNode::rightUp>("rightUp")
      .Property<&TreeNode::rightDown>("rightDown")
      .Property<&TreeNode::serializeInfo, &SetRecords>("serializeInfo")
      .Property<&TreeNode::objects>("objects")
      .Property<&TreeNode::isEnter>("isEnter")
      .Property<&TreeNode::priority>("priority")
      .Property<&TreeNode::isLoading>("isLoading")
      .Property<&TreeNode::cube>("cube")
      .Property<&TreeNode::loadedPrefab>("loadedPrefab")
      .Property<&TreeNode::asyncLoad>("asyncLoad")
      .Property<&TreeNode::onGameObjectLoad>("onGameObjectLoad");
}

void Lua_GameObjectSerializeInfo::reg(lua_State* l) {
  script::Class<Record>(l, "GameObjectSerializeInfo")
      .Constructor<&script::New<Record>>()
      .Method<&Record::AddLightmapInfo>("AddLightmapInfo")
      .Method<&Record::AddChildLayerInfo>("AddChildLayerInfo")
      .Property<&Record::prefabPath>("prefabPath")
      .Property<&Record::parentPath>("parentPath")
      .Property<&Record::localPositioon>("localPositioon")
      .Property<&Record::localRotation>("localRotation")
      .Property<&Record::localScale>("localScale")
      .Property<&Record::layer>("layer")
      .Property<&Record::name>("name")
      .Property<&Record::lightmapInfos>("lightmapInfos")
      .Property<&Record::childLayer>("childLayer");
}

void Lua_KvQuadTree::reg(lua_State* l) {
  script::Class<KvQuadTree>(l, "KvQuadTree")
      .Constructor<&script::New<KvQuadTree>>()
      .Method<&GenTree>("GenTree")
      .Method<&KvQuadTree::ToLua>("ToLua")
      .Method<&KvQuadTree::printNode>("printNode")
      .Method<&KvQuadTree::AddNode>("AddNode")
      .Method<&KvQuadTree::AddNodeGameObjectInfo>("AddNodeGameObjectInfo")
      .Method<&KvQuadTree::AddGameObject>("AddGameObject")
      .Method<&KvQuadTree::RemoveGameObject>("RemoveGameObject")
      .Static<&KvQuadTree::CreateTree>("CreateTree")
      .Property<&KvQuadTree::root>("root");
}

void Lua_KvQuadTreeObjMgr::reg(lua_State* l) {
  script::Class<Manager, Behaviour>(l, "KvQuadTreeObjMgr")
      .Method<&Manager::setTimeout>("setTimeout")
      .Method<&Manager::AddGameObjectSync>("AddGameObjectSync")
      .Method<&Manager::AddGameObject>("AddGameObject")
      .Method<&Manager::RemoveGameObject>("RemoveGameObject")
      .Method<&Manager::RemoveAll>("RemoveAll")
      .Method<&Manager::GetVisableNodes>("GetVisableNodes")
      .Method<&Manager::getNodesAtPosition>("getNodesAtPosition")
      .Method<&AppendVisibleNodes>("getVisableNode")
      .Method<&Manager::cleanAll>("cleanAll")
      .Static<&Manager::Instance>("Instance");
}

}  // namespace kv

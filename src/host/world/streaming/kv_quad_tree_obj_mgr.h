// Streams the objects of quadtrees in and out around the player, one instantiation a frame, with
// one counted template for each path.
#pragma once

#include <deque>
#include <string_view>

#include "engine/base/string_map.h"
#include "engine/scene/behaviour.h"
#include "host/world/streaming/kv_quad_tree.h"

namespace kv {

class KvQuadTreeObjMgr : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Gets the record and its template, which is none when it could not be loaded.
  using LoadAction = Callback<void(StreamedRecord, Handle<SceneObject>)>;

  static KvQuadTreeObjMgr* Instance() { return instance.Get(); }  // null when there is none

  // Enters the nodes that have come into view and leaves those that have gone out of it. A first
  // load only notes the large tree's nodes, and needs no other tree.
  TreeNodes GetVisableNodes(bool isFirstLoad, const KvQuadTree* largeTree,
                            const KvQuadTree* midTree, const KvQuadTree* smallTree,
                            Vector3 playerPos, float largeRange, float midRange, float smallRange);
  void RemoveAll();  // leaves every node in view

  // These two only look. Nodes without records are not listed.
  TreeNodes getNodesAtPosition(Vector3 playerPos, const KvQuadTree* largeTree, float largeRange,
                               const KvQuadTree* mediumTree, float mediumRange,
                               const KvQuadTree* smallTree, float smallRange) const;
  void getVisableNode(const std::shared_ptr<TreeNode>& node, Vector3 playPos, float visableRange,
                      TreeNodes* newVisableRegion) const;

  // Each takes one count on the record's template, which RemoveGameObject gives back. An asset of
  // another kind is an error: no count stays and the action is not called.
  void AddGameObject(const StreamedRecord& serializeInfo, LoadAction action);
  // The action gets none while an asynchronous load of the path is under way.
  void AddGameObjectSync(const StreamedRecord& serializeInfo, const LoadAction& action);
  void RemoveGameObject(std::string_view prefabPath);
  // Hands every template back to the loader but keeps the counts: for when streaming is over.
  void cleanAll();
  void setTimeout(float timeout) { this->timeout = timeout; }

  // For tests and diagnosis.
  int ReferenceCountOf(std::string_view prefabPath) const;
  std::size_t QueueLength() const { return loadRequestQueue.size(); }

 private:
  struct PrefabInfo {
    Handle<SceneObject> prefab;  // none while it loads, or when the load gave none
    int refcount = 0;            // pending requests included
  };
  struct LoadRquest {
    LoadAction action;
    StreamedRecord info;
    Handle<SceneObject> prefab;
  };

  void OnCreate() override;
  void OnFrame() override;
  void FinishLoad(const std::string& path, LoadRquest request, const Handle<Object>& asset);
  void ServeFirstRequest();
  void ReleaseTimedOut();
  void Release(const std::string& path);

  float timeout = 5;  // seconds that a path of unloadList waits
  static inline Handle<KvQuadTreeObjMgr> instance;
  StringMap<PrefabInfo> prefabMap;  // each holds one reference to its bundle
  std::deque<LoadRquest> loadRequestQueue;
  // Paths to release later, each with the fixed-step time at which it fell idle. Nothing is put off
  // at present: RemoveGameObject releases at once.
  StringMap<double> unloadList;
  TreeNodes curEnterNodes;
};

}  // namespace kv

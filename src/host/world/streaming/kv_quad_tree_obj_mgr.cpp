// The manager's counted templates and its queue of requests. Actions and log listeners may call
// back in, so nothing that points into the maps or the queue is kept across them.
#include "host/world/streaming/kv_quad_tree_obj_mgr.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/game_time.h"
#include "host/world/streaming/streamed_template.h"

namespace kv {
namespace {

// The path is returned as a copy, so later steps use the same key even if a script changes the
// record meanwhile.
std::string PathOf(const StreamedRecord& record) {
  if (!record) throw Error(ErrorKind::NullReference, "a request needs a GameObjectSerializeInfo");
  return record->prefabPath;
}

}  // namespace

const Type KvQuadTreeObjMgr::kType = Describe<KvQuadTreeObjMgr>("KvQuadTreeObjMgr");

// The manager created last is the one that Instance returns.
void KvQuadTreeObjMgr::OnCreate() { instance = this; }

void KvQuadTreeObjMgr::AddGameObjectSync(const StreamedRecord& serializeInfo,
                                         const LoadAction& action) {
  const std::string path = PathOf(serializeInfo);
  // The load comes before the entry is made, so a throw leaves neither entry nor count. The entry
  // is then looked up afresh and not held across the load.
  if (!prefabMap.contains(path)) {
    Handle<SceneObject> loaded = streamed_template::Load(path);
    prefabMap[path].prefab = std::move(loaded);
  }
  PrefabInfo& entry = prefabMap[path];
  ++entry.refcount;
  action(serializeInfo, entry.prefab);
}

void KvQuadTreeObjMgr::AddGameObject(const StreamedRecord& serializeInfo, LoadAction action) {
  const std::string path = PathOf(serializeInfo);
  PrefabInfo& entry = prefabMap[path];
  // The count is taken before the template is there, so a removal by another user of the path
  // cannot release it while this request waits.
  ++entry.refcount;
  LoadRquest request{std::move(action), serializeInfo, entry.prefab};
  // Even a template that is already loaded goes through the queue, so the action does not run
  // inside this call but in a later OnFrame.
  if (request.prefab) return loadRequestQueue.push_back(std::move(request));

  streamed_template::StartLoad(
      path, [manager = Handle(this), path, request](const Handle<Object>& asset) {
        if (manager) manager->FinishLoad(path, request, asset);
      });
}

void KvQuadTreeObjMgr::FinishLoad(const std::string& path, LoadRquest request,
                                  const Handle<Object>& asset) {
  // For an asset of another kind, Require gives back the count taken by AddGameObject and throws,
  // so nothing is queued. A load that gave none carries on, and the action is told of it with an
  // empty template.
  const auto prefab = streamed_template::Require(asset, path, [&] { RemoveGameObject(path); });
  request.prefab = prefab;
  loadRequestQueue.push_back(std::move(request));
  // The path may have been released during the load. FindIn then finds nothing, where operator[]
  // would bring back an entry with no count; the queued request still carries the template.
  if (PrefabInfo* entry = FindIn(prefabMap, path)) entry->prefab = prefab;
  if (!prefab) Log::Warning("load asset is null :{}", path);
}

void KvQuadTreeObjMgr::OnFrame() {
  if (!loadRequestQueue.empty()) ServeFirstRequest();
  ReleaseTimedOut();
}

// Taken out first, so that a request that fails cannot block the queue.
void KvQuadTreeObjMgr::ServeFirstRequest() {
  const LoadRquest request = std::move(loadRequestQueue.front());
  loadRequestQueue.pop_front();
  request.action.Notify(request.info, request.prefab);
}

void KvQuadTreeObjMgr::ReleaseTimedOut() {
  // Paths are collected first, because erasing from unloadList inside the loop over it would
  // invalidate the iteration. The wait must be longer than the timeout: with 5 seconds, a path
  // idle since 10 goes only after 15, and only if its count is still 0.
  std::vector<std::string> realUnLoad;
  for (const auto& [path, idleSince] : unloadList) {
    const PrefabInfo* entry = FindIn(prefabMap, path);
    if (entry && entry->refcount == 0 && timeout < Time::FixedNow() - idleSince) {
      realUnLoad.push_back(path);
    }
  }
  for (const std::string& path : realUnLoad) {
    Release(path);
    unloadList.erase(path);
  }
}

void KvQuadTreeObjMgr::RemoveGameObject(std::string_view prefabPath) {
  PrefabInfo* entry = FindIn(prefabMap, prefabPath);
  // An unknown path is ignored. Release gets its own copy of the path, since the view might point
  // into the very key that is about to be erased.
  if (entry && --entry->refcount == 0) Release(std::string(prefabPath));
}

void KvQuadTreeObjMgr::Release(const std::string& path) {
  prefabMap.erase(path);
  streamed_template::Unload(path);
}

void KvQuadTreeObjMgr::cleanAll() {
  // The loop runs over a copy, so it stays valid if anything that happens during an unload changes
  // prefabMap.
  for (const auto& [path, entry] : StringMap<PrefabInfo>(prefabMap)) {
    streamed_template::Unload(path);
  }
}

int KvQuadTreeObjMgr::ReferenceCountOf(std::string_view prefabPath) const {
  const PrefabInfo* entry = FindIn(prefabMap, prefabPath);
  return entry ? entry->refcount : 0;
}

}  // namespace kv

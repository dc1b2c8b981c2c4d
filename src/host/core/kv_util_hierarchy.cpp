/*
 * Lets scripts parent, name, order and search scene objects. Most calls go straight to the object
 * or its transform, with results handed out through references; the two searches written out here
 * return null when nothing matches.
 */
#include <queue>
#include <utility>

#include "host/core/kv_util.h"

namespace kv {

void KvUtil::SetParent(SceneObject& child, SceneObject& parent, bool worldPositionStays) {
  child.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
}

void KvUtil::SetName(SceneObject& go, std::string name) { go.SetName(std::move(name)); }

void KvUtil::GetName(SceneObject& go, std::string& name) { name = go.Name(); }

void KvUtil::GetChildCount(SceneObject& go, int& count) { count = go.GetTransform().ChildCount(); }

void KvUtil::GetChild(SceneObject& go, int idx, Transform*& child) {
  child = &go.GetTransform().GetChild(idx);
}

void KvUtil::TransformFind(SceneObject& go, std::string_view path, Transform*& obj) {
  obj = go.GetTransform().Find(path);
}

Transform* KvUtil::FindChildByName(Transform& parent, std::string_view childName) {
  // First in, first out: a whole level is examined before the next, so the match nearest the
  // parent wins, and on one level the one queued earlier.
  std::queue<Transform*> waiting;
  for (waiting.push(&parent); !waiting.empty(); waiting.pop()) {
    Transform* candidate = waiting.front();
    if (candidate->Name() == childName) return candidate;
    // Children are queued only after their parent has failed to match, so a match ends the search
    // without touching what lies below it.
    for (Transform* child : candidate->Children()) waiting.push(child);
  }
  return nullptr;
}

SceneObject* KvUtil::FindGameObjectByNameAndTag(std::string_view name, std::string_view tag) {
  // When several tagged objects share the name, the first in the order of this list is returned.
  for (SceneObject* object : SceneObject::FindAllWithTag(tag)) {
    if (object->Name() == name) return object;
  }
  return nullptr;
}

void KvUtil::SetAsLastSibling(SceneObject& go) { go.GetTransform().SetAsLastSibling(); }

void KvUtil::SetAsFirstSibling(SceneObject& go) { go.GetTransform().SetAsFirstSibling(); }

void KvUtil::SetSiblingIndex(SceneObject& go, int idx) { go.GetTransform().SetSiblingIndex(idx); }

void KvUtil::GetSiblingIndex(SceneObject& go, int& idx) { idx = go.GetTransform().SiblingIndex(); }

}  // namespace kv

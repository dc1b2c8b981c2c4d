#include "host/ui/kv_listener_adapter.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type KvListenerAdapter::kType = Describe<KvListenerAdapter>("KvListenerAdapter");

// An adapter that was never active gets no OnDestroy.
KvListenerAdapter::~KvListenerAdapter() { clear(); }

KvListenerAdapter& KvListenerAdapter::GetInstance() {
  if (!instance) {
    SceneObject& object = SceneObject::Create("KvListenerAdapter");
    instance = object.AddComponent<KvListenerAdapter>();
    object.SurviveSceneLoads();
  }
  return *instance;
}

std::vector<KvEventPair>& KvListenerAdapter::Pairs() {
  if (!func_pairs) throw Error(ErrorKind::InvalidOperation, "func_pairs null");
  return *func_pairs;
}

void KvListenerAdapter::RemovePair(const ToolkitEventBase* event, const ScriptFunction& function) {
  std::vector<KvEventPair>& pairs = Pairs();
  const auto found = std::ranges::find_if(pairs, [&](const KvEventPair& pair) {
    return pair.cs_listener.get() == event && pair.lua_func == function;
  });
  if (found == pairs.end()) return;
  found->Detach();
  found->lua_func.Release();
  pairs.erase(found);
}

void KvListenerAdapter::clear() {
  if (!func_pairs) return;
  for (const KvEventPair& pair : *func_pairs) pair.Detach();
  func_pairs.reset();
}

}  // namespace kv

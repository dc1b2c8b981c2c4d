#include "host/ui/kv_listener_adapter.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/guarded.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type KvListenerAdapter::kType = Describe<KvListenerAdapter>("KvListenerAdapter");

// An adapter that was never active gets no OnDestroy.
KvListenerAdapter::~KvListenerAdapter() {
  Guarded([this] { clear(); });
}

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

// A pair that cannot be detached ends the walk, and keeps itself and those after it attached.
void KvListenerAdapter::clear() {
  if (!func_pairs) return;
  std::vector<KvEventPair>& pairs = *func_pairs;
  std::size_t walked = 0;
  try {
    for (; walked < pairs.size(); ++walked) pairs[walked].Detach();
  } catch (const Error&) {
    pairs.erase(pairs.begin(), pairs.begin() + static_cast<std::ptrdiff_t>(walked));
    throw;
  }
  func_pairs.reset();
}

}  // namespace kv

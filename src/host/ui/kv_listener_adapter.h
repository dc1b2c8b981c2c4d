// Attaches script functions to the toolkit's one-argument events, and detaches them by value.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/error.h"
#include "engine/scene/behaviour.h"
#include "host/ui/kv_event_pair.h"

namespace kv {

class KvListenerAdapter : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  ~KvListenerAdapter() override;

  static KvListenerAdapter& GetInstance();
  static KvListenerAdapter* GetInstanceWithoutCreation() { return instance.Get(); }

  // A function that is added twice is called twice.
  template <class T>
  void AddListener(ToolkitEvent<T>* cs_listener, const ScriptFunction& lua_func) {
    std::vector<KvEventPair>& pairs = Pairs();
    if (!cs_listener) throw Error(ErrorKind::NullReference, "cs_listener is null");
    pairs.push_back(KvEventPair::Attach(*cs_listener, lua_func));
  }

  // Undoes the first such add, and releases the handle that was given to it.
  template <class T>
  void RemoveListener(ToolkitEvent<T>* cs_listener, const ScriptFunction& lua_func) {
    RemovePair(cs_listener, lua_func);
  }

  // Neither releases anything: the instance stays until it is destroyed.
  void ReleaseSelf() {}
  void ReleaseSelfIfEmpty() { Pairs(); }

 private:
  void OnDestroy() override { clear(); }

  std::vector<KvEventPair>& Pairs();  // throws after clear
  void RemovePair(const ToolkitEventBase* event, const ScriptFunction& function);
  void clear();

  static inline Handle<KvListenerAdapter> instance;

  std::optional<std::vector<KvEventPair>> func_pairs{std::in_place};  // in the order of adding
};

}  // namespace kv

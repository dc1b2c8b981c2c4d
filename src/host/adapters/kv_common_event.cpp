/*
 * Keeps script listeners in a map by name and calls them with an event's arguments. Both forms of
 * Invoke end in Dispatch, which walks a copy of the listeners, so that they may add or remove
 * entries during the call. Functions that take a name pass it through KeyOf, which rejects a
 * missing one.
 */
#include "host/adapters/kv_common_event.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/error.h"

namespace kv {
namespace {

// The result views the caller's text and is valid only as long as that is.
std::string_view KeyOf(KvCommonEvent::ListenerName name) {
  if (!name) throw Error(ErrorKind::Argument, "the listener's name is missing");
  return *name;
}

}  // namespace

const Type KvCommonEvent::kType = Describe<KvCommonEvent>("KvCommonEvent");

void KvCommonEvent::AddListener(ScriptFunction fn) {
  // With the default type name the keys run "default_func_0", "default_func_1" and so on. The
  // counter moves on even when the key is taken and the call throws.
  AddListener(std::move(fn), fmt::format("{}_func_{}", m_type_name, unnamed_func_count++));
}

void KvCommonEvent::AddListener(ScriptFunction fn, ListenerName name) {
  // A taken name leaves the old listener in place, as emplace never overwrites.
  if (!callbacks.emplace(KeyOf(name), std::move(fn)).second) {
    throw Error(ErrorKind::Argument, "there is already a listener named \"{}\"", *name);
  }
}

void KvCommonEvent::AddUniqueListener(ScriptFunction fn, ListenerName name) {
  // Keeps the listener already there and drops `fn` without an error.
  if (!HasListener(name)) AddListener(std::move(fn), name);
}

void KvCommonEvent::RemoveListener(ListenerName name) {
  const auto entry = callbacks.find(KeyOf(name));
  if (entry == callbacks.end()) return;
  // Erasing alone would not reach the copies that a pass under way holds.
  entry->second.Release();
  callbacks.erase(entry);
}

void KvCommonEvent::RemoveListener(const ScriptFunction& fn) {
  // `key` is a copy of the map's key, so the view made from it survives the erase. Only the first
  // match in key order goes, and a listener under the empty name stays.
  const auto key = GetRegistedFuncKey(fn);
  if (key && !key->empty()) RemoveListener(*key);
}

void KvCommonEvent::RemoveAllListeners() {
  callbacks.clear();
  // Starting again from 0 cannot clash, because the earlier names are gone.
  unnamed_func_count = 0;
}

bool KvCommonEvent::HasListener(ListenerName name) const { return callbacks.contains(KeyOf(name)); }

ScriptFunction KvCommonEvent::GetListener(ListenerName name) const {
  const auto entry = callbacks.find(KeyOf(name));
  return entry == callbacks.end() ? ScriptFunction() : entry->second;
}

std::optional<std::string> KvCommonEvent::GetRegistedFuncKey(const ScriptFunction& fn) const {
  for (const auto& [key, listener] : callbacks) {
    // Empty listeners are skipped, so an empty `fn` finds no key.
    if (listener && listener == fn) return key;
  }
  return std::nullopt;
}

void KvCommonEvent::Invoke(const ScriptValue& argument) const { Dispatch(argument); }

void KvCommonEvent::Invoke(std::vector<ScriptValue> arguments) const {
  // Wrapped in Rest, the values reach the listener as separate arguments instead of one list.
  Dispatch(Rest<ScriptValue>(std::move(arguments)));
}

std::vector<ScriptFunction> KvCommonEvent::Snapshot() const {
  std::vector<ScriptFunction> listeners;
  listeners.reserve(callbacks.size());
  for (const auto& [key, listener] : callbacks) listeners.push_back(listener);
  return listeners;
}

}  // namespace kv

// The script listeners of one kind of event, kept under names and called together.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/type.h"
#include "script/script_value.h"

namespace kv {

class KvCommonEvent : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // Giving no name is an error, while the empty text is a name like any other.
  using ListenerName = std::optional<std::string_view>;

  KvCommonEvent() = default;
  explicit KvCommonEvent(std::string typeName) : m_type_name(std::move(typeName)) {}

  // Both throw when the key is taken. Without a name it is "<type name>_func_<counter>".
  void AddListener(ScriptFunction fn);
  void AddListener(ScriptFunction fn, ListenerName name);
  void AddUniqueListener(ScriptFunction fn, ListenerName name);

  // These two release the stored handle, so a pass under way skips the listener.
  void RemoveListener(ListenerName name);
  void RemoveListener(const ScriptFunction& fn);
  // A pass under way still calls everyone.
  void RemoveAllListeners();

  bool HasListener(ListenerName name) const;
  ScriptFunction GetListener(ListenerName name) const;
  std::optional<std::string> GetRegistedFuncKey(const ScriptFunction& fn) const;

  void Invoke(const ScriptValue& argument) const;
  void Invoke(std::vector<ScriptValue> arguments) const;  // passed one by one

  // One pass over the listeners of this moment, in no promised order. A listener may even discard
  // the list.
  template <class... Args>
  void Dispatch(const Args&... args) const {
    for (const ScriptFunction& listener : Snapshot()) {
      if (listener) listener(args...);
    }
  }

  std::map<std::string, ScriptFunction, std::less<>> callbacks;

 private:
  std::vector<ScriptFunction> Snapshot() const;

  std::string m_type_name = "default";
  std::int64_t unnamed_func_count = 0;
};

}  // namespace kv

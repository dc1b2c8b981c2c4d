// The scripts' road to the maker's Android class: static calls by name, and the listeners of the
// texts that come back.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/type.h"
#include "host/adapters/kv_common_event.h"
#include "script/script_value.h"

namespace kv {

class KvAndroidInterface : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // Android's failures are logged, and the call returns.
  static void CallJavaFunction(std::string_view function_name);
  static void CallJavaFunction(std::string_view function_name, std::vector<ScriptValue> args);
  // Throws for more than six arguments, and calls nothing then.
  static void callJava(std::string_view function_name,
                       const std::optional<std::vector<ScriptValue>>& args);

  // These work on the current receiver's list, and do nothing when there is none. Under a key that
  // is taken already, the first function stays.
  static void RegisterJavaCallback(ScriptFunction func);
  static void RegisterJavaCallback(ScriptFunction func, std::optional<std::string_view> key);
  static void RemoveJavaCallback(const ScriptFunction& func);
  static std::shared_ptr<KvCommonEvent> GetJavaListener();

  // Drops the sender and every listener.
  static void DisposeAll();
  static void DebugLog(std::string_view /*msg*/) {}
};

}  // namespace kv

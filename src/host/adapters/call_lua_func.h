// The process-wide relay to one script function.
#pragma once

#include "engine/base/type.h"
#include "script/script_value.h"

namespace kv {

class CallLuaFunc : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  static void RegAllLuaFunc(ScriptFunction func);
  static void RemoveAllLuaFunc();
  // Passes the values on, provided that the first is a text and not empty. A table given alone
  // stands for its elements.
  static void Call(Rest<ScriptValue> args);

 private:
  static inline ScriptFunction onCommonCallBack;
};

}  // namespace kv

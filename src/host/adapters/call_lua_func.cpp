/*
 * Keeps one script function for the whole process and relays calls to it; registering another
 * replaces it.
 */
#include "host/adapters/call_lua_func.h"

#include <string>
#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type CallLuaFunc::kType = Describe<CallLuaFunc>("CallLuaFunc");

void CallLuaFunc::RegAllLuaFunc(ScriptFunction func) { onCommonCallBack = std::move(func); }

void CallLuaFunc::RemoveAllLuaFunc() { onCommonCallBack = {}; }

void CallLuaFunc::Call(Rest<ScriptValue> args) {
  if (const auto* list = args.size() == 1 ? args.front().As<ScriptTable>() : nullptr) {
    // A lone table {"hit", 3} becomes the two arguments "hit" and 3, and the check below then sees
    // "hit".
    args = list->Elements();
  }
  const auto* subject = args.empty() ? nullptr : args.front().As<std::string>();
  if (subject && !subject->empty() && onCommonCallBack) onCommonCallBack(args);
}

}  // namespace kv

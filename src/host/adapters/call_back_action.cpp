/*
 * Wraps one callback of either kind, where the constructor chosen fixes the kind for good and
 * Invoke goes by it.
 */
#include "host/adapters/call_back_action.h"

#include <utility>

namespace kv {

CallBackAction::CallBackAction(std::string name, HostAction action)
    : callbackName(std::move(name)),
      csCallback(std::move(action)),
      callbackType(CallbackType::e_CS) {}

CallBackAction::CallBackAction(std::string name, ScriptFunction function)
    : callbackName(std::move(name)),
      luaCallback(std::move(function)),
      callbackType(CallbackType::e_LUA) {}

void CallBackAction::Invoke(const std::string& param) const {
  if (callbackType == CallbackType::e_CS) {
    csCallback(param);
  } else if (luaCallback) {
    // Reached only with a function set; an empty script function makes Invoke do nothing.
    luaCallback(param);
  }
}

}  // namespace kv

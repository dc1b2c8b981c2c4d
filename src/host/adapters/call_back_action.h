// A named callback that takes a text, and is either the host's or a script's.
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "script/script_function.h"

namespace kv {

enum class CallbackType { e_CS = 0, e_LUA = 1 };

class CallBackAction {
 public:
  using HostAction = Callback<void(const std::string&)>;

  CallBackAction(std::string name, HostAction action);
  CallBackAction(std::string name, ScriptFunction function);

  void Invoke(const std::string& param) const;

 private:
  std::string callbackName;
  HostAction csCallback;
  ScriptFunction luaCallback;
  CallbackType callbackType;
};

}  // namespace kv

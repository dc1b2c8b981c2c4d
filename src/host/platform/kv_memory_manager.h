// Passes the native side's warning that memory runs low on to a function.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv {

class KvMemoryManager : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  void SetMemoryWarningCb(ScriptFunction cb);
  // The native side's message "ReceivedMemoryWarning". The function is called without the text.
  void ReceivedMemoryWarning(const std::string& message);

 private:
  ScriptFunction onMemoryWarning;
};

}  // namespace kv

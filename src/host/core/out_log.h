// The on-screen console: the last lines of the log, and the scripts' own, drawn over the game.
#pragma once

#include <deque>
#include <string>

#include "engine/base/log.h"
#include "engine/scene/behaviour.h"
#include "script/script_value.h"

namespace kv {

class OutLog : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Adds one line: the values' texts, joined by ", ". Throws for nil.
  static void Log(const Rest<ScriptValue>& values);
  static const std::deque<std::string>& Lines() { return mLines; }  // oldest first

  std::string outpath;  // stored with scenes, and read by nothing

 private:
  void OnEnable() override;
  void OnDisable() override;

  static void HandleLog(const LogMessage& message);
  static void Append(std::string line);
  static void DrawLines();

  static inline std::deque<std::string> mLines;  // shared by all consoles; outlasts a restart

  Callback<void(const LogMessage&)> logListener_ = HandleLog;
  Action guiListener_ = DrawLines;
};

}  // namespace kv

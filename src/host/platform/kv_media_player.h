// Tells the scripts when a video begins and when it ends.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv {

class KvMediaPlayer : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static void SetMediaPlayerBeginHandle(ScriptFunction func);
  static void SetMediaPlayerEndHandle(ScriptFunction func);

  // Each calls its function, when one is set, with the file's name.
  static void MediaPlayerBeginCallback(const std::string& strFileName);
  static void MediaPlayerEndCallback(const std::string& strFileName);

 private:
  static inline ScriptFunction playerBeginHandle;
  static inline ScriptFunction playerEndHandle;
};

}  // namespace kv

// Settings that scenes and templates store on widgets, and that only the scripts act on.
#pragma once

#include <string>

#include "engine/scene/behaviour.h"

namespace kv {

class KvUIButtonEffect : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  bool isScale = false;
  bool isAlphaTest = false;
  float alphaThreshold = 0;
  bool enableDoubleClick = false;
  float clickSpan = 0.25F;  // seconds
};

// Which sound event a toggle uses.
class KvToggleAudio : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  bool UseDefault = true;
  bool UseNotDefault = false;
  std::string notDefaultEvent;
};

// Which sound events a window uses when it opens and closes.
class KvWindowAudio : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  bool OpenUseDefault = true;
  bool CloseUseDefault = true;
  bool OpenUseNotDefault = false;
  std::string NotOpenDefaultEvent;
  bool CloseUseNotDefault = false;
  std::string NotCloseDefaultEvent;
};

}  // namespace kv

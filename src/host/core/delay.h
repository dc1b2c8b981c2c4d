// Makes its object appear late: each time the object is shown anew, it is first hidden for a while.
#pragma once

#include "engine/scene/behaviour.h"

namespace kv {

class delay : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  float delayTime = 1;  // seconds of game time

 private:
  void OnEnable() override;
  void DelayFunc();

  bool inDelay = false;
};

}  // namespace kv

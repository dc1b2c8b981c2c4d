// For trying out a level: sends its object's agent to the sibling named "TargetCube".
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace kv {

class KvNavRunnerTest : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  Handle<Transform> TargetObject;

 private:
  void OnStart() override;
};

}  // namespace kv

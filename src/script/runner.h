// The layer's per-frame component, which also carries the scripts' timers and routines. Private to
// this folder.
#pragma once

#include <memory>

#include "engine/scene/behaviour.h"

namespace kv::script {

class Interpreter;

class Runner : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The one on the layer's persistent object, which is made when there is none.
  static Runner& FindOrCreate();

  void StartTicking(std::shared_ptr<Interpreter> interpreter) {
    interpreter_ = std::move(interpreter);
  }

 private:
  void OnFrame() override;

  std::shared_ptr<Interpreter> interpreter_;
};

}  // namespace kv::script

// Sets parameters of emitters at a game event, and puts back the values it overwrote when a
// collider leaves.
#pragma once

#include <memory>
#include <vector>

#include "host/sound/param_ref.h"
#include "host/sound/sound_event_handler.h"

namespace kv {

class StudioParameterTrigger : public SoundEventHandler {
  KV_TYPE(SoundEventHandler)

 public:
  std::vector<std::shared_ptr<EmitterRef>> Emitters;
  EmitterGameEvent TriggerEvent = EmitterGameEvent::None;
  bool needReset = true;

  void TriggerParameters();
  void ResetParameters();

 private:
  void HandleGameEvent(EmitterGameEvent gameEvent) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace kv

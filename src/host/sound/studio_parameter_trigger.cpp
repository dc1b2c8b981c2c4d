#include "host/sound/studio_parameter_trigger.h"

#include "engine/base/describe.h"
#include "host/sound/studio_event_emitter.h"

namespace kv {

const Type StudioParameterTrigger::kType =
    Describe<StudioParameterTrigger>("FMODStudio.StudioParameterTrigger")
        .Field<&StudioParameterTrigger::Emitters>("Emitters")
        .Field<&StudioParameterTrigger::TriggerEvent>("TriggerEvent")
        .Field<&StudioParameterTrigger::needReset>("needReset");

void StudioParameterTrigger::TriggerParameters() {
  for (const std::shared_ptr<EmitterRef>& emitter : Emitters) {
    if (!emitter || !emitter->Target) continue;
    for (const std::shared_ptr<ParamRef>& param : emitter->Params) {
      if (!param) continue;
      param->OriginalValue = emitter->Target->GetParameter(param->Name);
      emitter->Target->SetParameter(param->Name, param->Value);
    }
  }
}

void StudioParameterTrigger::ResetParameters() {
  for (const std::shared_ptr<EmitterRef>& emitter : Emitters) {
    if (!emitter || !emitter->Target) continue;
    for (const std::shared_ptr<ParamRef>& param : emitter->Params) {
      if (param) emitter->Target->SetParameter(param->Name, param->OriginalValue);
    }
  }
}

void StudioParameterTrigger::HandleGameEvent(EmitterGameEvent gameEvent) {
  if (TriggerEvent == gameEvent) TriggerParameters();
}

// Whatever the leaving collider's tag, the values go back.
void StudioParameterTrigger::OnTriggerExit(Collider& other) {
  SoundEventHandler::OnTriggerExit(other);
  if (needReset) ResetParameters();
}

}  // namespace kv

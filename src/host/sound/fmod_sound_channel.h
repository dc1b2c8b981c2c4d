// A handle on one playing of an event path through a sound module, which tells whether it still
// plays. It is used once: Init, Play, then polled until the sound ends.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/base/callback.h"
#include "engine/ui/events/event_trigger.h"
#include "host/sound/fmod_sound_module.h"

namespace kv {

class FMODSoundChannel : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  Handle<EventTrigger> m_trigger;
  std::shared_ptr<EventTrigger::Entry> m_entry;  // set by scripts, if at all
  // The emitter that the module played on; it belongs to the module's pool.
  Handle<StudioEventEmitter> EventEmitter;

  void Init(FMODSoundModule* fMODSoundModule, const std::string& eventPath, EventTrigger* trig);
  void Play();
  bool IsPlaying() const;
  // Takes the entry off the trigger.
  void Cleanup();
  // Unhooks its own callback from the entry, and runs the action when the trigger still holds the
  // entry. Throws when the entry or the trigger is missing.
  void BaseEventCallback(BaseEventData* eventData);

  const Action& CallbackAction() const { return callbackAction_; }
  void SetCallbackAction(Action action) { callbackAction_ = std::move(action); }
  // What BaseEventCallback takes off the entry: the listener that calls it.
  const EventTrigger::TriggerEvent::Listener& OwnCallback();

 private:
  std::mutex m_lockObj;
  Handle<FMODSoundModule> m_fMODSoundModule;
  std::string m_eventPath;
  Action callbackAction_;
  EventTrigger::TriggerEvent::Listener ownCallback_;
};

}  // namespace kv

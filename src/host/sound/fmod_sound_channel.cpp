/*
 * Starts one sound through a module and keeps the emitter it was given, so that IsPlaying can ask
 * it later. Init must come before Play, which does nothing without a module, and before
 * SetCallbackAction, as Init clears the action. Apart from playing, the channel can listen on a
 * trigger entry: OwnCallback's listener leads to BaseEventCallback, which runs the action.
 */
#include "host/sound/fmod_sound_channel.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/error.h"

namespace kv {

const Type FMODSoundChannel::kType = Describe<FMODSoundChannel>("FMODSound.FMODSoundChannel");

void FMODSoundChannel::Init(FMODSoundModule* fMODSoundModule, const std::string& eventPath,
                            EventTrigger* trig) {
  m_fMODSoundModule = fMODSoundModule;
  m_eventPath = eventPath;
  m_trigger = trig;
  callbackAction_ = nullptr;
}

void FMODSoundChannel::Play() {
  if (m_fMODSoundModule) EventEmitter = m_fMODSoundModule->Play(m_eventPath, false, false);
}

bool FMODSoundChannel::IsPlaying() const { return EventEmitter && EventEmitter->IsPlaying(); }

void FMODSoundChannel::Cleanup() {
  if (!m_entry) return;
  if (!m_trigger) throw Error(ErrorKind::NullReference, "the sound channel has no event trigger");
  // Only the trigger's list changes; m_entry stays set, so a second call finds nothing to erase.
  std::erase(m_trigger->triggers, m_entry);
}

const EventTrigger::TriggerEvent::Listener& FMODSoundChannel::OwnCallback() {
  if (!ownCallback_) {
    // A weak pointer, because the channel owns this listener and the entry may hold a copy: a
    // strong one would keep the channel alive for good. The channel must already be owned by a
    // shared_ptr, or shared_from_this throws.
    ownCallback_ = [weak = std::weak_ptr<FMODSoundChannel>(
                        std::static_pointer_cast<FMODSoundChannel>(shared_from_this()))](
                       BaseEventData* eventData) {
      if (const auto channel = weak.lock()) channel->BaseEventCallback(eventData);
    };
  }
  return ownCallback_;
}

void FMODSoundChannel::BaseEventCallback(BaseEventData* /*eventData*/) {
  bool held = false;
  {
    const std::lock_guard lock(m_lockObj);
    if (!m_entry) throw Error(ErrorKind::NullReference, "the sound channel has no trigger entry");
    if (!m_trigger) throw Error(ErrorKind::NullReference, "the sound channel has no event trigger");
    if (ownCallback_) m_entry->callback->RemoveListener(ownCallback_);
    held = std::ranges::find(m_trigger->triggers, m_entry) != m_trigger->triggers.end();
  }
  // Runs after the lock is released, as the action may call back into this channel and a
  // std::mutex cannot be locked twice by one thread.
  if (held && callbackAction_) callbackAction_();
}

}  // namespace kv

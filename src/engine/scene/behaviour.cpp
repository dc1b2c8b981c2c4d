/*
 * Checks the switches, routines and delayed calls of a behaviour before passing them on. Changes
 * of state go to Lifecycle, and routines and calls to an Agenda made on first need. A doomed
 * behaviour takes on no new routine or call.
 */
#include "engine/scene/behaviour.h"

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "engine/scene/agenda.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type Behaviour::kType =
    Describe<Behaviour>("Engine.Behaviour").Field<&Behaviour::enabled_>("enabled");

Behaviour::Behaviour() { hearsChanges_ = false; }

// Defined here, where Agenda is complete, as unique_ptr needs to delete it.
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Asked before the flag changes, so a throw leaves the behaviour as it was.
  CallbackNesting::RequireRoom();
  enabled_ = enabled;
  // One that waits for its OnCreate keeps its turn.
  if (progress_.created) Lifecycle::Settle(*this);
}

void Behaviour::SetTicking(Tick tick, bool ticking) {
  progress_.wantsTick[static_cast<std::size_t>(tick)] = ticking;
  Lifecycle::UpdateLists(*this);
}

RoutineId Behaviour::StartRoutine(Routine routine) {
  // The empty id may still go to StopRoutine, which then does nothing.
  if (IsDoomed()) return {};
  if (!GetSceneObject().IsActiveInHierarchy()) {
    Log::Error("a routine cannot start on the inactive object '{}'", Name());
    return {};
  }
  CallbackNesting::RequireRoom();
  return OwnAgenda().Start(std::move(routine));
}

void Behaviour::StopRoutine(const RoutineId& routine) { Agenda::Stop(routine); }

void Behaviour::StopAllRoutines() {
  // Without an agenda there is nothing to stop, so none is made.
  if (agenda_) agenda_->StopAllRoutines();
}

void Behaviour::CallLater(std::string name, float seconds, Action call) {
  if (IsDoomed()) return;
  if (GetSceneObject().IsTemplate()) {
    Log::Error("the call '{}' cannot be scheduled on the template '{}'", name, Name());
    return;
  }
  OwnAgenda().CallLater(std::move(name), seconds, std::move(call));
}

void Behaviour::CancelCalls(std::string_view name) {
  if (agenda_) agenda_->CancelCalls(name);
}

bool Behaviour::IsCallPending(std::string_view name) const {
  return agenda_ && agenda_->IsCallPending(name);
}

Agenda& Behaviour::OwnAgenda() {
  if (!agenda_) agenda_ = std::make_unique<Agenda>();
  return *agenda_;
}

}  // namespace kv

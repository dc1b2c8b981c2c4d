/*
 * Keeps each behaviour's callbacks in step with its state. Settle compares what the behaviour
 * should be now with what progress_ records, and makes the calls that close the gap. UpdateLists
 * turns the same flags into places in the shared lists, which StartPending and RunTick then walk.
 * Flags and lists change before the matching callback runs, so a callback that leads back into
 * Settle finds them current.
 */
#include "engine/scene/lifecycle.h"

#include <array>

#include "engine/scene/agenda.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

// An OnStart may add behaviours whose OnStart adds more. What is left waits for the next pass.
constexpr int kMaxStartRounds = 100;

struct Lists {
  OrderedList<Behaviour> unstarted;
  std::array<OrderedList<Behaviour>, 3> ticking;  // by Tick
};

// Allocated once and never freed, so the lists outlast static objects that are destroyed at exit.
Lists& TheLists() {
  static Lists& lists = *new Lists;
  return lists;
}

bool creationAllowed = true;

void SetListed(OrderedList<Behaviour>& list, Behaviour& behaviour, ListPlace& place, bool listed) {
  if (listed == place.IsListed()) return;
  if (listed) {
    list.Append(behaviour, place);
  } else {
    list.Remove(place);
  }
}

template <auto OnTick>
void TickAll(Tick tick) {
  TheLists().ticking[static_cast<std::size_t>(tick)].ForEach(
      [](Behaviour& behaviour) { Guarded([&] { (behaviour.*OnTick)(); }); });
}

}  // namespace

bool Lifecycle::IsActive(const Behaviour& behaviour) {
  return !behaviour.doomed_ && behaviour.GetSceneObject().IsActiveInHierarchy();
}

void Lifecycle::Create(Behaviour& behaviour) {
  behaviour.progress_.created = true;
  behaviour.hearsChanges_ = true;
  behaviour.progress_.insideOnCreate = true;
  RunCallback([&] { behaviour.OnCreate(); });
  behaviour.progress_.insideOnCreate = false;
}

void Lifecycle::Settle(Behaviour& behaviour) {
  auto& progress = behaviour.progress_;
  // Only an inactive object or a doomed behaviour loses its routines. Clearing enabled_ alone
  // leaves them running, as IsActive does not look at it.
  if (!IsActive(behaviour)) behaviour.StopAllRoutines();
  if (IsActive(behaviour) && !progress.created && creationAllowed) Create(behaviour);
  // A Settle from within OnCreate stops here, and the outer one goes on after Create. A behaviour
  // that clears enabled_ in its OnCreate thus gets neither OnEnable nor OnDisable: shouldRun and
  // running are both false.
  if (!progress.created || progress.insideOnCreate) return;

  const bool shouldRun = behaviour.enabled_ && IsActive(behaviour);
  if (shouldRun == progress.running) return;
  progress.running = shouldRun;
  UpdateLists(behaviour);
  RunCallback([&] { shouldRun ? behaviour.OnEnable() : behaviour.OnDisable(); });
}

void Lifecycle::Finish(Behaviour& behaviour) {
  // Marked before OnDestroy runs, so that a nested Finish returns at once. A behaviour that had no
  // OnCreate gets no OnDestroy either.
  if (std::exchange(behaviour.progress_.finished, true)) return;
  if (behaviour.progress_.created) RunCallback([&] { behaviour.OnDestroy(); });
  if (behaviour.agenda_) behaviour.agenda_->CancelAllCalls();
}

void Lifecycle::TellPaused(Behaviour& behaviour, bool paused) {
  if (behaviour.progress_.created && IsActive(behaviour)) {
    RunCallback([&] { behaviour.OnPause(paused); });
  }
}

void Lifecycle::UpdateLists(Behaviour& behaviour) {
  Lists& lists = TheLists();
  auto& progress = behaviour.progress_;
  // started outlasts a disable. First enabled, a behaviour waits in unstarted; once started, it
  // moves to the lists of the ticks it wants; disabled, it is in none; enabled again, it joins the
  // end of those tick lists without a second OnStart.
  SetListed(lists.unstarted, behaviour, progress.startPlace, progress.running && !progress.started);
  for (std::size_t tick = 0; tick < lists.ticking.size(); ++tick) {
    SetListed(lists.ticking[tick], behaviour, progress.tickPlaces[tick],
              progress.running && progress.started && progress.wantsTick[tick]);
  }
}

void Lifecycle::StartPending() {
  OrderedList<Behaviour>& unstarted = TheLists().unstarted;
  for (int round = 0; round < kMaxStartRounds && unstarted.Size() > 0; ++round) {
    unstarted.ForEach([](Behaviour& behaviour) {
      // Leaves the unstarted list before OnStart, so a round that follows does not start it twice.
      // Behaviours appended meanwhile lie past the end that ForEach noted and get their turn in
      // the next round.
      behaviour.progress_.started = true;
      UpdateLists(behaviour);
      RunCallback([&] { behaviour.OnStart(); });
    });
  }
}

void Lifecycle::RunTick(Tick tick) {
  switch (tick) {
    case Tick::Frame: return TickAll<&Behaviour::OnFrame>(tick);
    case Tick::LateFrame: return TickAll<&Behaviour::OnLateFrame>(tick);
    case Tick::FixedStep: return TickAll<&Behaviour::OnFixedStep>(tick);
  }
}

void Lifecycle::AllowCreation(bool allowed) { creationAllowed = allowed; }

}  // namespace kv

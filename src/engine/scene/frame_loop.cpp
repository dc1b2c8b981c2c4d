/*
 * Step drives a frame through input, fixed steps, frame callbacks, routines, late callbacks,
 * layout and drawing, and ends by freeing what was destroyed on the way. Other layers join in by
 * listening to the Action of a Stage. Step and ShutDown both hold the same busy flag, so neither
 * can start within the other. SetPaused stands apart from that and may be called at any point of a
 * frame.
 */
#include "engine/scene/frame_loop.h"

#include <array>

#include "engine/base/main_thread.h"
#include "engine/base/preferences.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/destruction.h"
#include "engine/scene/exclusive_scope.h"
#include "engine/scene/frame_clock.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schedule.h"

namespace kv {
namespace {

constexpr std::size_t kStageCount = static_cast<std::size_t>(Stage::Shutdown) + 1;

// After so many generations of objects made by OnDestroy, their behaviours are no longer created.
constexpr int kMaxShutDownRounds = 8;

bool loopIsBusy = false;
bool isPaused = false;

// A frame and the shut-down free the destroyed objects, which a running callback may still use.
ExclusiveScope EnterLoop() {
  constexpr const char* kComplaint = "the frame loop cannot be run from inside a callback";
  // The flag alone would miss a callback that runs between frames, for example one set off by
  // Instantiate.
  if (CallbackNesting::IsInsideCallback()) throw Error(ErrorKind::InvalidOperation, kComplaint);
  return {loopIsBusy, kComplaint};
}

void RunStage(Stage stage) { FrameLoop::At(stage).Notify(); }

void RunFixedSteps() {
  Lifecycle::StartPending();
  while (FrameClock::BeginFixedStep()) {
    Lifecycle::RunTick(Tick::FixedStep);
    RunStage(Stage::Physics);
    FrameClock::EndFixedStep();
    // Behaviours created during this step get their OnStart before the next step or the frame tick
    // reaches them.
    Lifecycle::StartPending();
  }
}

void DestroyAllRoots() {
  for (int round = 0; !Hierarchy::Roots().empty(); ++round) {
    // Rounds 0 to 7 still create the behaviours of new objects. From round 8 on none are created,
    // so no further OnDestroy can add roots and the loop comes to an end.
    Lifecycle::AllowCreation(round < kMaxShutDownRounds);
    // Goes over a copy, because each destruction takes its root out of the list.
    for (SceneObject* root : Hierarchy::CopyOfRoots()) root->DestroyImmediate();
  }
  Lifecycle::AllowCreation(true);
}

void DestroyAllTemplates() {
  for (const Handle<Object>& object : ObjectTable::FindAll(SceneObject::kType)) {
    // Destroying one object takes its descendants along, so later handles in the result may be
    // dead by now.
    if (object) object->DestroyImmediate();
  }
}

}  // namespace

void FrameLoop::Step(double realSeconds) {
  const ExclusiveScope scope = EnterLoop();
  FrameClock::BeginFrame(realSeconds);
  Schedule::BeginFrame();
  MainThread::RunPosted();
  RunStage(Stage::Input);

  RunFixedSteps();  // leaves no OnStart pending
  Lifecycle::RunTick(Tick::Frame);
  Schedule::RunCallsAndRoutines();
  RunStage(Stage::Animation);
  Lifecycle::StartPending();
  Lifecycle::RunTick(Tick::LateFrame);
  // Before layout and drawing, so that what was destroyed in this frame is not drawn any more.
  Destruction::RunDue();

  RunStage(Stage::Layout);
  RunStage(Stage::Drawing);
  Schedule::RunEndOfFrameRoutines();
  // Takes care of what layout, drawing and the end-of-frame routines asked to destroy.
  Destruction::RunDue();

  if (Scenes::LoadPending()) Destruction::RunDue();
  Guarded(Preferences::Save);
  // Comes last: EnterLoop has ruled out a callback further up the stack that might still use these
  // objects.
  ObjectTable::FreeRetired();
}

Action& FrameLoop::At(Stage stage) {
  // Never destroyed, so that a static object can take its listener off as the program ends.
  static auto& stages = *new std::array<Action, kStageCount>;
  return stages[static_cast<std::size_t>(stage)];
}

void FrameLoop::SetPaused(bool paused) {
  // The new state is stored before anyone is told, so a callback that sets the same state again
  // returns here.
  if (std::exchange(isPaused, paused) == paused) return;
  ComponentBatch components;
  for (Transform* root : Hierarchy::Roots()) {
    Hierarchy::Walk(root->GetSceneObject(), [&](const SceneObject& object) {
      for (Component* component : object.Components()) components.Add(*component);
    });
  }
  components.ForEach<Behaviour>(
      [&](Behaviour& behaviour) { Lifecycle::TellPaused(behaviour, paused); });
}

void FrameLoop::ShutDown() {
  const ExclusiveScope scope = EnterLoop();
  DestroyAllRoots();
  RunStage(Stage::Shutdown);
  At(Stage::Shutdown) = nullptr;
  // The Shutdown listeners may have made new objects, so the scene is emptied once more.
  DestroyAllRoots();
  DestroyAllTemplates();
  Scenes::ForgetPending();
  Destruction::RunDue();
  Destruction::ForgetPending();
  Guarded(Preferences::Save);
  ObjectTable::FreeRetired();
}

}  // namespace kv

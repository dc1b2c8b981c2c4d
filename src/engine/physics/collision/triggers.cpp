/*
 * Works out in each step which solids touch which triggers and tells the listeners on both objects
 * of enter, stay and exit. First, the bodies that changed are tested against the other kind, and
 * each touching pair is stamped with the step. Then each known pair is reported, and dropped once
 * it has ended. Pairs at rest are not tested again: that neither body changed is enough to keep
 * them going.
 */
#include "engine/physics/collision/triggers.h"

#include <map>

#include "engine/physics/collision/collision_world.h"
#include "engine/scene/callback_nesting.h"
#include "engine/scene/component_batch.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

using Notice = void (TriggerListener::*)(Collider&);

void TellListeners(const Collider& own, Notice notice, Collider& other) {
  ComponentBatch components;
  // Gathered before the first listener runs, since a listener may add or remove components.
  for (Component* component : own.GetSceneObject().Components()) components.Add(*component);
  components.ForEach<Behaviour>([&](Behaviour& behaviour) {
    // Checked anew for each behaviour, because the listener before it may have disabled this one
    // or destroyed the other collider.
    if (&behaviour == &own || !behaviour.IsActiveAndEnabled() || !other.IsAlive()) return;
    if (auto* listener = dynamic_cast<TriggerListener*>(&behaviour)) {
      RunCallback([&] { (listener->*notice)(other); });
    }
  });
}

void TellBothSides(Collider& trigger, Notice notice, Collider& visitor) {
  TellListeners(trigger, notice, visitor);
  TellListeners(visitor, notice, trigger);
}

class Visits {
 public:
  // Listeners run only in the second half, and whatever they do leaves the visits alone.
  void Step() {
    // Counts from 1, so that the 0 in a new body never passes for the current step.
    ++step_;
    CollisionWorld::TakeChanged([this](CollisionBody& body) { FindVisitsOf(body); });
    for (auto visit = visits_.begin(); visit != visits_.end();) {
      visit = Report(visit->second) ? std::next(visit) : visits_.erase(visit);
    }
  }

 private:
  struct Visit {
    Handle<Collider> trigger;
    Handle<Collider> visitor;
    std::uint64_t seenInStep = 0;
    bool entered = false;
  };

  void FindVisitsOf(CollisionBody& body) {
    // Stamped even when the shape is empty: Report then finds the body changed and its visits not
    // seen, and ends them.
    body.changedInStep = step_;
    if (body.shape.IsEmpty()) return;
    const auto test = [&](CollisionBody& other) {
      // One that has had its turn in this step has tested the pair already.
      if (other.changedInStep == step_) return false;
      body.amongTriggers ? Test(body, other) : Test(other, body);
      // Never true, so that the search goes on to all the bodies in the region.
      return false;
    };
    // Triggers look only among solids and solids only among triggers, so two triggers never make a
    // visit.
    CollisionWorld::AnyIn(body.amongTriggers ? Bodies::Solids : Bodies::Triggers, body.shape.Box(),
                          std::cref(test));
  }

  void Test(const CollisionBody& trigger, const CollisionBody& visitor) {
    if (&trigger.collider.GetSceneObject() == &visitor.collider.GetSceneObject()) return;
    if (!trigger.shape.Touches(visitor.shape)) return;
    // A new pair starts with `entered` false; a known one keeps its flag, and only the stamp moves
    // on.
    Visit& visit = visits_[{trigger.collider.InstanceId(), visitor.collider.InstanceId()}];
    visit.trigger = trigger.collider;
    visit.visitor = visitor.collider;
    visit.seenInStep = step_;
  }

  // Answers whether the visit goes on.
  bool Report(Visit& visit) const {
    // A destroyed collider ends the visit without a notice, as there is no longer a pair to name.
    if (!visit.trigger || !visit.visitor) return false;
    const auto isStillThere = [&](Collider& collider) {
      return collider.IsActiveAndEnabled() &&
             (visit.seenInStep == step_ || CollisionBody::Of(collider).changedInStep != step_);
    };
    Collider& trigger = *visit.trigger;
    Collider& visitor = *visit.visitor;
    if (!isStillThere(trigger) || !isStillThere(visitor)) {
      // A visit that ends before its enter was told, say because an earlier listener disabled the
      // collider, ends silently.
      if (visit.entered) TellBothSides(trigger, &TriggerListener::OnTriggerExit, visitor);
      return false;
    }
    const Notice notice = std::exchange(visit.entered, true) ? &TriggerListener::OnTriggerStay
                                                             : &TriggerListener::OnTriggerEnter;
    TellBothSides(trigger, notice, visitor);
    return true;
  }

  // By the two instance ids, so that the notices come in the same order in every run.
  std::map<std::pair<std::uint64_t, std::uint64_t>, Visit> visits_;
  std::uint64_t step_ = 0;
};

}  // namespace

void WatchTriggers() {
  static bool watching = false;
  if (std::exchange(watching, true)) return;
  // The lambda owns the visits, which therefore last from step to step.
  FrameLoop::At(Stage::Physics) += [visits = Visits()]() mutable { visits.Step(); };
}

}  // namespace kv

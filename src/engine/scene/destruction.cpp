/*
 * Destroy merely queues: an object goes to a list of what is due or, with a positive delay, into a
 * map ordered by game time. RunDue moves what has ripened into that list and destroys it in
 * rounds. The two Now overloads do the work itself: they mark as doomed, let Lifecycle settle and
 * finish the behaviours, then unlink and retire. Retired memory is freed later, by the frame loop.
 */
#include "engine/scene/destruction.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/frame_clock.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_time.h"
#include "engine/scene/hierarchy.h"
#include "engine/scene/lifecycle.h"

namespace kv {
namespace {

// An OnDestroy may ask for another destruction, and so on. What is left waits for the next pass.
constexpr int kMaxDestroyRounds = 1000;

struct SelfReferringTemplate {
  Handle<SceneObject> root;
  std::uint32_t idleHandleCount;
};

struct Pending {
  std::vector<Handle<Object>> due;
  std::multimap<double, Handle<Object>> delayed;  // by game time
  std::size_t delayedAfterPruning = 0;
  std::vector<SelfReferringTemplate> templates;
};

Pending& ThePending() {
  static Pending& pending = *new Pending;
  return pending;
}

// Objects that died some other way must not pile up behind long delays.
void PruneDelayed(Pending& pending) {
  // Sweeping only after the map has more than doubled keeps the average cost of an insertion low.
  // If 10 entries were left by the last sweep, the next one waits until 21 are queued.
  if (pending.delayed.size() <= 2 * pending.delayedAfterPruning) return;
  std::erase_if(pending.delayed, [](const auto& entry) { return !entry.second; });
  pending.delayedAfterPruning = pending.delayed.size();
}

void CollectDue(Pending& pending) {
  while (!pending.delayed.empty() && pending.delayed.begin()->first <= Time::Now()) {
    pending.due.push_back(std::move(pending.delayed.extract(pending.delayed.begin()).mapped()));
  }
  // Dead roots go first, because the loop below dereferences every one that is left.
  std::erase_if(pending.templates, [](const auto& entry) { return !entry.root; });
  for (const auto& [root, idleHandleCount] : pending.templates) {
    // Not a test for equality: a component may have dropped its own reference since, which takes
    // the count below the recorded one.
    if (ObjectTable::HandleCount(*root) <= idleHandleCount) pending.due.emplace_back(root);
  }
}

}  // namespace

void Destroy(Object& object, float delay) {
  if (!object.IsAlive()) return;
  Pending& pending = ThePending();
  // A NaN delay fails this comparison too, and so counts as no delay.
  if (delay > 0) {
    PruneDelayed(pending);
    pending.delayed.emplace(DueTime(Time::Now(), delay), object);
  } else {
    pending.due.emplace_back(object);
  }
}

void Destruction::Now(SceneObject& object) {
  ComponentBatch components;
  Hierarchy::Walk(object, [&](SceneObject& each) {
    // The whole subtree is marked before the first callback, so no OnDestroy meets a relative that
    // still looks alive and active.
    each.doomed_ = true;
    each.activeInHierarchy_ = false;
    for (Component* component : each.components_) components.Add(*component);
  });
  components.ForEach<Behaviour>(Lifecycle::Settle);
  components.ForEach<Behaviour>(Lifecycle::Finish);
  // An OnDestroy may have destroyed this object or one above it. That inner call has already
  // unlinked and retired everything here.
  if (!object.IsAlive()) return;

  // The dead keep their links to each other, since they are freed together.
  SceneObject* const parent = object.parent_;
  // Unlink clears parent_, hence the copy taken above for ChildrenChanged.
  Hierarchy::Unlink(object);
  Hierarchy::Walk(object, [](SceneObject& each) {
    each.Retire();
    for (Component* component : each.components_) component->Retire();
  });
  Hierarchy::ChildrenChanged(parent);
}

void Destruction::Now(Component& component) {
  component.doomed_ = true;
  if (auto* behaviour = As<Behaviour>(&component)) {
    Lifecycle::Settle(*behaviour);
    Lifecycle::Finish(*behaviour);
  }
  std::erase(component.GetSceneObject().components_, &component);
  component.Retire();
}

void Destruction::RunDue() {
  Pending& pending = ThePending();
  CollectDue(pending);
  for (int round = 0; round < kMaxDestroyRounds && !pending.due.empty(); ++round) {
    // The list is taken out whole, since an OnDestroy that calls Destroy appends to pending.due,
    // which would invalidate a walk over it. Those additions form the next round.
    for (const Handle<Object>& object : std::exchange(pending.due, {})) {
      // Something earlier in the round may have destroyed this one already, as a parent does its
      // child.
      if (object) Guarded([&] { object->DestroyImmediate(); });
    }
  }
}

void Destruction::ForgetPending() { std::exchange(ThePending(), {}); }

void Destruction::WhenOnlySelfReferenced(const Handle<SceneObject>& root) {
  // The handle kept here takes the place of the caller's in the count.
  const std::uint32_t count = ObjectTable::HandleCount(*root);
  // With the caller's handle and two in components the count is 3, and it is 3 again once the kept
  // handle has replaced the caller's. A count of 1 means no self-reference, so plain counting
  // suffices.
  if (count > 1) ThePending().templates.push_back({root, count});
}

}  // namespace kv

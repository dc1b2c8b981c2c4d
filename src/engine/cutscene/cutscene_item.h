// The timed items of a cutscene, which its player calls as the playhead passes them.
#pragma once

#include "engine/scene/behaviour.h"

namespace kv {

class Playhead;
class SceneObject;

// It sits on a scene object below a track, which sits below a track group of the cutscene.
class CutsceneItem : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  float fireTime = 0;  // seconds from the start of the cutscene

 protected:
  CutsceneItem() = default;
};

// Fires once when the playhead passes its time going forward, for each actor of its track group.
class ActorEvent : public CutsceneItem {
  KV_TYPE(CutsceneItem)

 protected:
  ActorEvent() = default;

  // The actor is none when the group has none, or it has been destroyed.
  virtual void Trigger(SceneObject* /*actor*/) {}
  // The playhead went back past the time.
  virtual void Reverse(SceneObject* /*actor*/) {}

 private:
  friend class Playhead;
};

// Fires once at its time, for the whole cutscene.
class GlobalEvent : public CutsceneItem {
  KV_TYPE(CutsceneItem)

 protected:
  GlobalEvent() = default;

  virtual void Trigger() {}
  virtual void Reverse() {}

 private:
  friend class Playhead;
};

// Runs from its fire time for `duration` seconds: triggered once at its start, told the time into
// it while the playhead is inside, and ended when the playhead leaves it, or stopped with the
// cutscene. Destroying a running action stops it.
class GlobalAction : public CutsceneItem {
  KV_TYPE(CutsceneItem)

 public:
  float duration = 0;  // seconds

  // Between trigger and end or stop.
  bool IsRunning() const { return running_; }

 protected:
  GlobalAction() = default;

  virtual void Trigger() {}
  // Each frame while it runs: the seconds into the item, and the frame's step.
  virtual void UpdateTime(float /*time*/, float /*deltaTime*/) {}
  // The playhead was put there rather than played there; the step is the size of the jump.
  virtual void SetTime(float /*time*/, float /*deltaTime*/) {}
  virtual void End() {}
  virtual void Stop() {}
  // The playhead went back before the start, or back into the item from beyond its end.
  virtual void ReverseTrigger() {}
  virtual void ReverseEnd() {}

 private:
  friend class Playhead;

  void OnDestroy() final;

  bool running_ = false;
};

}  // namespace kv

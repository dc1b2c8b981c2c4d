// A component that can be switched on and off and that the frame loop calls.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/ordered_list.h"
#include "engine/scene/routine.h"

namespace kv {

class Agenda;

enum class Tick { Frame, LateFrame, FixedStep };

// Whatever a callback throws is logged, and the other behaviours go on.
class Behaviour : public Component {
  KV_TYPE(Component)

 public:
  ~Behaviour() override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return progress_.running; }

  // The first step runs inside this call. A routine ends when its behaviour is destroyed or its
  // object deactivated, but not when the behaviour is merely disabled. Starting one on an inactive
  // object is logged as an error and runs nothing.
  RoutineId StartRoutine(Routine routine);
  // A routine that stops itself runs on to its next co_await.
  void StopRoutine(const RoutineId& routine);
  void StopAllRoutines();

  // A named delayed call, in game time. Unlike a routine it outlasts deactivating the object.
  void CallLater(std::string name, float seconds, Action call);
  void CancelCalls(std::string_view name);
  bool IsCallPending(std::string_view name) const;

 protected:
  Behaviour();

  // Once, when the object is first active; stored fields are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame callback.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  // The application went to the background (true) or came back.
  virtual void OnPause(bool /*paused*/) {}
  // Only after OnCreate. Handles to the behaviour and its object still work here.
  virtual void OnDestroy() {}

  // For a behaviour that needs one of its per-frame callbacks only some of the time.
  void SetTicking(Tick tick, bool ticking);

 private:
  friend class Lifecycle;

  // The defaults take the behaviour off their list, so only one that overrides them costs anything
  // per frame.
  virtual void OnFrame() { SetTicking(Tick::Frame, false); }
  virtual void OnLateFrame() { SetTicking(Tick::LateFrame, false); }
  virtual void OnFixedStep() { SetTicking(Tick::FixedStep, false); }

  Agenda& OwnAgenda();

  bool enabled_ = true;
  // Which callbacks it has had, and which it is listed for.
  struct {
    bool created = false;
    bool insideOnCreate = false;
    bool running = false;
    bool started = false;
    bool finished = false;
    std::array<bool, 3> wantsTick{true, true, true};  // by Tick
    std::array<ListPlace, 3> tickPlaces;
    ListPlace startPlace;
  } progress_;
  std::unique_ptr<Agenda> agenda_;  // made for the first routine or delayed call
};

}  // namespace kv

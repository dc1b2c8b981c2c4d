// A cutscene: a scene object whose track groups, tracks and timed items play over time.
#pragma once

#include <string_view>

#include "engine/cutscene/playhead.h"
#include "engine/graphics/camera.h"
#include "engine/scene/behaviour.h"

namespace kv {

enum class CutsceneState { Inactive, Playing, Paused };

// Below its object stand track groups, below each group its tracks, and below each track the
// objects that carry its items. It plays in game time, and at its end it ends what still runs and
// is inactive again.
class Cutscene : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The cutscene on the active object of that name or path; null when there is none.
  static Cutscene* Find(std::string_view nameOrPath);
  // The camera of the shot now showing, of whichever cutscene began one last; null when none shows.
  static Camera* CurrentShotCamera();

  // Seconds; 0 lets it run to the end of its last item.
  float duration = 0;

  // From the start, or on after a pause. The items are taken as they stand at the start.
  void Play();
  void Pause();
  // Fires the events that remain and ends the running actions, as at its end.
  void Skip();
  // Stops the running actions and fires nothing more.
  void Stop();
  // Puts the playhead there: going on, the items between are called as in playing; going back,
  // they are undone, the last first. An inactive cutscene is paused there.
  void SetRunningTime(float seconds);

  CutsceneState State() const { return state_; }
  float RunningTime() const { return playhead_.Time(); }
  // Of the cutscene as it plays; before it plays, of its stored length alone.
  float Length() const;

 private:
  void OnFrame() override;
  void OnDestroy() override;

  void Begin(CutsceneState state);
  void Finish();

  CutsceneState state_ = CutsceneState::Inactive;
  Playhead playhead_;
};

}  // namespace kv

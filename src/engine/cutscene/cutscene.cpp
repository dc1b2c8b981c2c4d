#include "engine/cutscene/cutscene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/describe.h"
#include "engine/cutscene/shot.h"
#include "engine/scene/game_time.h"

namespace kv {

const Type Cutscene::kType =
    Describe<Cutscene>("Cutscene.Cutscene").Field<&Cutscene::duration>("duration");

Cutscene* Cutscene::Find(std::string_view nameOrPath) {
  SceneObject* object = SceneObject::Find(nameOrPath);
  return object ? object->GetComponent<Cutscene>() : nullptr;
}

Camera* Cutscene::CurrentShotCamera() { return Shot::Showing(); }

float Cutscene::Length() const { return duration > 0 ? duration : playhead_.LastEnd(); }

void Cutscene::Play() {
  if (state_ == CutsceneState::Playing) return;
  if (state_ == CutsceneState::Inactive) {
    Begin(CutsceneState::Playing);
  } else {
    state_ = CutsceneState::Playing;
    playhead_.Interrupt();
  }
}

void Cutscene::Pause() {
  if (state_ != CutsceneState::Playing) return;
  state_ = CutsceneState::Paused;
  playhead_.Interrupt();
}

void Cutscene::Skip() {
  if (state_ == CutsceneState::Inactive) return;
  if (playhead_.MoveTo(Length(), 0, Move::Skip)) Finish();
}

void Cutscene::Stop() {
  if (state_ == CutsceneState::Inactive) return;
  state_ = CutsceneState::Inactive;
  Playhead::Stop(playhead_.Release());
}

void Cutscene::SetRunningTime(float seconds) {
  if (state_ == CutsceneState::Inactive) Begin(CutsceneState::Paused);
  const float time = std::clamp(seconds, 0.0F, Length());
  playhead_.MoveTo(time, std::abs(time - playhead_.Time()), Move::Jump);
}

void Cutscene::Begin(CutsceneState state) {
  playhead_.Gather(GetSceneObject());
  state_ = state;
}

void Cutscene::Finish() {
  state_ = CutsceneState::Inactive;
  Playhead::End(playhead_.Release());
}

void Cutscene::OnFrame() {
  if (state_ != CutsceneState::Playing) return;
  const float length = Length();
  const float time = std::min(playhead_.Time() + Time::DeltaTime(), length);
  if (playhead_.MoveTo(time, Time::DeltaTime(), Move::Play) && time >= length) Finish();
}

void Cutscene::OnDestroy() { Stop(); }

}  // namespace kv

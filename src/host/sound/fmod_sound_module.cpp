/*
 * Plays each event on an idle emitter from the pool, adding a component when none is idle. Play
 * readies the chosen emitter, gives it the path and returns it, so a caller can follow that one
 * sound. The stop and parameter calls instead walk a copy of the pool and act on the emitters that
 * match.
 */
#include "host/sound/fmod_sound_module.h"

#include "engine/base/describe.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/layers_and_tags.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type FMODSoundModule::kType =
    Describe<FMODSoundModule>("FMODSound.FMODSoundModule")
        .Message<&FMODSoundModule::PlayOneShotAnim>("PlayOneShotAnim")
        .Field<&FMODSoundModule::FMODEventpath>("FMODEventpath")
        .Field<&FMODSoundModule::param>("param")
        .Field<&FMODSoundModule::paramvalue>("paramvalue")
        .Field<&FMODSoundModule::eventEmitter>("eventEmitter");

namespace {

constexpr std::string_view kPlayerTag = "Player";

// The match is on the whole path: "event:/UI" does not match an emitter whose Event is
// "event:/UI/Click".
bool IsOf(const StudioEventEmitter& emitter, const std::optional<std::string>& path) {
  return !path || path->empty() || emitter.Event == *path;
}

}  // namespace

// A copy, since a stop may reach a script that plays again.
template <class Action>
void FMODSoundModule::ForEachEmitter(Action action) const {
  // Emitters added during the walk are not in this copy and are not visited.
  const std::vector<Handle<StudioEventEmitter>> pool = eventEmitter;
  for (const Handle<StudioEventEmitter>& emitter : pool) {
    if (emitter) action(*emitter);
  }
}

// An object with a character controller is made the player by its tag; other objects keep theirs.
void FMODSoundModule::OnStart() {
  SceneObject& object = GetSceneObject();
  if (object.Tag() != kPlayerTag && object.GetComponent<CharacterController>())
    object.SetTag(kPlayerTag);
}

void FMODSoundModule::OnDestroy() {
  // This ends one-shots as well, which an emitter's own OnDestroy would let play on.
  ForEachEmitter([](StudioEventEmitter& emitter) { emitter.Stop(); });
}

// With A playing and B stopped, B is chosen; with both playing, a third is added. The reference is
// to the component, not to its slot in the vector, so it outlasts later growth of the pool.
StudioEventEmitter& FMODSoundModule::ChooseEmitter() {
  for (const Handle<StudioEventEmitter>& emitter : eventEmitter) {
    if (emitter && !emitter->IsPlaying()) return *emitter;
  }
  return *eventEmitter.emplace_back(&GetSceneObject().AddComponent<StudioEventEmitter>());
}

StudioEventEmitter* FMODSoundModule::Play(const std::string& FMODEventPath, bool /*useFootmap*/,
                                          bool /*useTurnSpeed*/) {
  StudioEventEmitter& emitter = ChooseEmitter();
  // Must come before Play: the emitter looks its event up only when it holds no description, so
  // without this a reused emitter would play its former event under the new path.
  emitter.Cleanup();
  if (!FMODEventPath.empty()) emitter.Event = FMODEventPath;
  emitter.Play();
  // Returned even when no sound started, for instance because the path is unknown.
  return &emitter;
}

void FMODSoundModule::PlayOneShot(const std::string& FMODEventPath, bool useFootmap,
                                  bool useTurnSpeed) {
  Play(FMODEventPath, useFootmap, useTurnSpeed);
}

void FMODSoundModule::PlayOneShotAnim(const AnimationEvent& animationEvent) {
  PlayOneShot(animationEvent.stringParameter, false, false);
}

void FMODSoundModule::StopByEvent(const std::optional<std::string>& FMODEventPath) {
  ForEachEmitter([&](StudioEventEmitter& emitter) {
    if (IsOf(emitter, FMODEventPath)) emitter.Stop();
  });
}

void FMODSoundModule::StopByEventAndMode(const std::optional<std::string>& FMODEventPath,
                                         SoundStop stopType) {
  ForEachEmitter([&](StudioEventEmitter& emitter) {
    // The given mode takes the place of the emitter's own AllowFadeout.
    if (IsOf(emitter, FMODEventPath)) emitter.Stop(stopType);
  });
}

void FMODSoundModule::SetParameter(const std::string& name, float value,
                                   const std::shared_ptr<SoundInstance>& instance) {
  ForEachEmitter([&](StudioEventEmitter& emitter) {
    // The value goes to the running instance and not into the emitter's Params, so the next Play
    // through the module starts without it.
    if (!instance || (emitter.instance && emitter.instance == instance))
      emitter.SetParameter(name, value);
  });
}

void FMODSoundModule::StopByInstance(const std::shared_ptr<SoundInstance>& instance) {
  ForEachEmitter([&](StudioEventEmitter& emitter) {
    // Unlike in SetParameter, a null instance matches nothing here, so no emitter is stopped.
    if (emitter.instance && emitter.instance == instance) emitter.Stop();
  });
}

}  // namespace kv

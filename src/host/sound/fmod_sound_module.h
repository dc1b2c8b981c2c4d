// Plays sound events on its object through a pool of emitters that only grows, and stops them or
// sets their parameters by event path, by instance or all at once.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/scene/behaviour.h"
#include "host/sound/studio_event_emitter.h"

namespace kv {

class FMODSoundModule : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Stored for the scripts; the module reads none of the three.
  std::string FMODEventpath;
  std::vector<std::shared_ptr<ParamRef>> param;
  std::vector<std::shared_ptr<ParamRef>> paramvalue;
  // Every emitter that the module has added to its object, in the order added.
  std::vector<Handle<StudioEventEmitter>> eventEmitter;

  // The two flags have no effect. An empty path plays the chosen emitter's last event again.
  StudioEventEmitter* Play(const std::string& FMODEventPath, bool useFootmap, bool useTurnSpeed);
  void PlayOneShot(const std::string& FMODEventPath, bool useFootmap, bool useTurnSpeed);
  void PlayOneShotAnim(const AnimationEvent& animationEvent);
  // An empty or absent path stops every emitter.
  void StopByEvent(const std::optional<std::string>& FMODEventPath);
  void StopByEventAndMode(const std::optional<std::string>& FMODEventPath, SoundStop stopType);
  // Without an instance it reaches every emitter.
  void SetParameter(const std::string& name, float value,
                    const std::shared_ptr<SoundInstance>& instance);
  void StopByInstance(const std::shared_ptr<SoundInstance>& instance);

 private:
  void OnStart() override;
  void OnDestroy() override;
  StudioEventEmitter& ChooseEmitter();
  template <class Action>
  void ForEachEmitter(Action action) const;
};

}  // namespace kv

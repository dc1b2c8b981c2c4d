// Plays the states of a controller, one at a time on each layer, and fires their clips' events.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/state_machine_behaviour.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/ordered_list.h"

namespace kv {

// It steps in the frame's animation stage, while it is enabled on an active object. Entering a
// state tells that state's behaviours, and so does leaving it. An event of a clip goes to the
// components of the animator's object as a message named by the event's function name: a member
// that takes a text gets its text parameter, one that takes an AnimationEvent gets the event.
class Animator : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static constexpr float kFromTheStart = -std::numeric_limits<float>::infinity();

  static int StringToHash(std::string_view name);

  AnimatorController* Controller() const { return controller_.Get(); }
  // The layers start over in their default states.
  void SetController(AnimatorController* controller);

  int LayerCount() const;
  std::string GetLayerName(int layerIndex) const;
  int GetLayerIndex(std::string_view layerName) const;  // -1 for none
  bool HasState(int layerIndex, int stateHash) const;

  // Goes to the state at the next step. Layer -1 is the first that has such a state. A normalized
  // time of kFromTheStart leaves a state that is playing already as it is.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kFromTheStart);
  void Play(int stateHash, int layer = -1, float normalizedTime = kFromTheStart);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layerIndex) const;
  // The behaviours of that kind that this animator's states carry.
  std::vector<StateMachineBehaviour*> GetBehaviours(const Type& type) const;

  // Moves every layer on by game seconds, times the speeds; the frame does it by itself.
  void Update(float seconds);

  float speed = 1;

 private:
  struct Wanted {
    int state;
    float normalizedTime;
  };
  struct Run {
    int state = -1;     // none until the first step
    float time = 0;     // seconds in the state, times its speeds
    bool fresh = true;  // just entered: what lies at its very start is still to come
    std::optional<Wanted> wanted;
    std::vector<std::vector<std::shared_ptr<StateMachineBehaviour>>> behaviours;  // by state
  };

  static void StepAll();
  static const Action& animationStage;

  void OnEnable() override;
  void OnDisable() override;

  const AnimatorLayer& Layer(int layerIndex) const;  // throws outside them
  const AnimatorState* Current(int layerIndex) const;
  AnimatorStateInfo InfoOf(int layerIndex, int state, float time) const;
  // The runs follow the controller, which a scene file sets without telling.
  void Rebuild() const;
  void RebuildIfStale() const;
  // Each answers false once a callback has stopped this animator or changed its controller.
  bool StepLayer(int layerIndex, float seconds);
  bool Enter(int layerIndex, int state, float time);
  bool FireEvents(int layerIndex, float from, float to, bool fromStart);
  bool StillRunning(std::uint32_t builds) const;

  Handle<AnimatorController> controller_;
  mutable const AnimatorController* builtFor_ = nullptr;
  mutable std::uint32_t builds_ = 0;  // rises with each rebuild of the runs
  mutable std::vector<Run> runs_;     // by layer
  ListPlace place_;
};

}  // namespace kv

// The states of an animator, on layers: a data asset such as
//
//   {"type": "Engine.AnimatorController", "layers": [{"name": "Base", "states": [
//     {"name": "Walk", "clip": {"asset": "anim/walk.asset"}, "behaviours": ["Footsteps"]},
//     {"name": "Wave", "clip": {"asset": "anim/wave.asset"}, "next": "Walk"}]}]}
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/assets/data_asset.h"

namespace kv {

// The kinds of StateMachineBehaviour that a state carries, by their names.
struct StateBehaviourTypes {
  std::vector<const Type*> types;
};
void LoadValue(StateBehaviourTypes& value, const Json& json, const Linker& linker);

struct AnimatorState {
  static const Type kType;

  std::string name;
  std::string tag;
  float speed = 1;
  Handle<AnimationClip> clip;  // none for a state that only waits
  std::string next;            // where a clip that does not loop goes on at its end; none stays
  StateBehaviourTypes behaviours;
};

struct AnimatorLayer {
  static const Type kType;

  std::string name;
  std::string defaultState;  // the first state when empty
  std::vector<AnimatorState> states;

  int IndexOf(std::string_view stateName) const;  // -1 for none
  int DefaultIndex() const;
};

class AnimatorController : public DataAsset {
  KV_TYPE(DataAsset)

 public:
  std::vector<AnimatorLayer> layers;
};

}  // namespace kv

/*
 * Registers the field names under which a controller's layers and states are described, turns
 * listed behaviour names into types, and finds states by position. Other code addresses a state by
 * its index within its layer, and -1 means that there is none.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/base/describe.h"

namespace kv {

const Type AnimatorState::kType = Describe<AnimatorState>("Engine.AnimatorState")
                                      .Field<&AnimatorState::name>("name")
                                      .Field<&AnimatorState::tag>("tag")
                                      .Field<&AnimatorState::speed>("speed")
                                      .Field<&AnimatorState::clip>("clip")
                                      .Field<&AnimatorState::next>("next")
                                      .Field<&AnimatorState::behaviours>("behaviours");

const Type AnimatorLayer::kType = Describe<AnimatorLayer>("Engine.AnimatorLayer")
                                      .Field<&AnimatorLayer::name>("name")
                                      .Field<&AnimatorLayer::defaultState>("defaultState")
                                      .Field<&AnimatorLayer::states>("states");

const Type AnimatorController::kType = Describe<AnimatorController>("Engine.AnimatorController")
                                           .Field<&AnimatorController::layers>("layers");

// Clears first, so loading again replaces the list instead of adding to it. A name is refused, on
// its own element, both when no type has it and when the type is not a StateMachineBehaviour.
void LoadValue(StateBehaviourTypes& value, const Json& json, const Linker&) {
  value.types.clear();
  for (const Json& element : json.Elements()) {
    const Type* type = Type::Find(element.AsText());
    if (!type || !type->IsA(StateMachineBehaviour::kType)) {
      element.Fail("there is no state machine behaviour \"" + element.AsText() + "\"");
    }
    value.types.push_back(type);
  }
}

// The first of several states with the same name wins.
int AnimatorLayer::IndexOf(std::string_view stateName) const {
  const auto found = std::ranges::find(states, stateName, &AnimatorState::name);
  return found == states.end() ? -1 : static_cast<int>(found - states.begin());
}

// Gives -1 only for a layer without states; a default name that matches nothing falls back to the
// first state. With states Walk and Wave, "Wave" gives 1, while an empty name and "Run" both give
// 0.
int AnimatorLayer::DefaultIndex() const {
  if (states.empty()) return -1;
  const int named = defaultState.empty() ? 0 : IndexOf(defaultState);
  return named < 0 ? 0 : named;
}

}  // namespace kv

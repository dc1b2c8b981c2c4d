/*
 * Registers the base type that a state's listed behaviours must derive from.
 */
#include "engine/animation/state_machine_behaviour.h"

#include "engine/base/describe.h"

namespace kv {

const Type StateMachineBehaviour::kType =
    Describe<StateMachineBehaviour>("Engine.StateMachineBehaviour");

}  // namespace kv

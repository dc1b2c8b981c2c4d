/*
 * Registers TweenerParams with the type system, without describing any fields.
 */
#include "host/ui/tweener_params.h"

#include "engine/base/describe.h"

namespace kv {

const Type TweenerParams::kType = Describe<TweenerParams>("TweenerParams");

}  // namespace kv

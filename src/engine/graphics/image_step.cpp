/*
 * Registers the abstract image step by name, with no fields.
 */
#include "engine/graphics/image_step.h"

#include "engine/base/describe.h"

namespace kv {

const Type ImageStep::kType = Describe<ImageStep>("Engine.ImageStep");

}  // namespace kv

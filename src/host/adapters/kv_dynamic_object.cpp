/*
 * Defines the type description of the object that carries a text.
 */
#include "host/adapters/kv_dynamic_object.h"

#include "engine/base/describe.h"

namespace kv {

const Type KvDynamicObject::kType = Describe<KvDynamicObject>("KvDynamicObject");

}  // namespace kv

/*
 * Defines the type descriptors that give the base, axis and pointer event data classes their names
 * in the engine.
 */
#include "engine/ui/events/event_data.h"

#include "engine/base/describe.h"

namespace kv {

const Type BaseEventData::kType = Describe<BaseEventData>("Engine.UI.BaseEventData");
const Type AxisEventData::kType = Describe<AxisEventData>("Engine.UI.AxisEventData");
const Type PointerEventData::kType = Describe<PointerEventData>("Engine.UI.PointerEventData");

}  // namespace kv

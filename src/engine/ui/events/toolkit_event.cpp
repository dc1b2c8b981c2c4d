/*
 * Defines the type descriptors of the toolkit events, one for each argument type in use. The
 * template has no general definition of kType here, so a new argument type needs its
 * specialization both declared in the header and defined here, under a name of its own.
 */
#include "engine/ui/events/toolkit_event.h"

#include "engine/base/describe.h"
#include "engine/ui/events/event_data.h"

namespace kv {

const Type ToolkitEventBase::kType = Describe<ToolkitEventBase>("Engine.UI.ToolkitEventBase");

template <>
const Type ToolkitEvent<>::kType = Describe<ToolkitEvent<>>("Engine.UI.ToolkitEvent");
template <>
const Type ToolkitEvent<bool>::kType = Describe<ToolkitEvent<bool>>("LuaEventList_bool");
template <>
const Type ToolkitEvent<float>::kType = Describe<ToolkitEvent<float>>("LuaEventList_float");
template <>
const Type ToolkitEvent<int>::kType = Describe<ToolkitEvent<int>>("LuaEventList_int");
template <>
const Type ToolkitEvent<std::string>::kType =
    Describe<ToolkitEvent<std::string>>("LuaEventList_string");
template <>
const Type ToolkitEvent<Vector2>::kType = Describe<ToolkitEvent<Vector2>>("LuaEventList_vector2");
// The kind that EventTrigger's entries raise; listeners get a pointer to the very data object
// being dispatched, not a copy.
template <>
const Type ToolkitEvent<BaseEventData*>::kType =
    Describe<ToolkitEvent<BaseEventData*>>("LuaEventList_eventData");

}  // namespace kv

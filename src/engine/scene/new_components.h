// Makes components from their descriptors, ready to be attached to an object.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace kv {

// Throws for a class that is no component or cannot be created.
std::unique_ptr<Component> NewComponent(const Type& type);

// The component comes last, after whatever it needs that is not among the `present` classes.
std::vector<std::unique_ptr<Component>> NewComponentWithNeeds(const Type& type,
                                                              std::vector<const Type*> present);

}  // namespace kv

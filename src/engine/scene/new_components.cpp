/*
 * Creates components from their types without attaching them. Needs are followed recursively and
 * each component is appended after its own, so attaching in list order meets them first, except
 * where classes need each other.
 */
#include "engine/scene/new_components.h"

#include <algorithm>

#include "engine/base/error.h"

namespace kv {
namespace {

void AppendWithNeeds(const Type& type, std::vector<const Type*>& present,
                     std::vector<std::unique_ptr<Component>>& components) {
  present.push_back(&type);  // already now, as two classes may need each other
  // Needs declared by a base class hold for the derived class too.
  for (const Type* level = &type; level; level = level->Base()) {
    for (const Type* need : level->Needs()) {
      // A derived class meets a need for its base. As present also grows with this batch, a need
      // shared by two classes is made once.
      const auto meetsNeed = [&](const Type* other) { return other->IsA(*need); };
      if (std::ranges::none_of(present, meetsNeed)) AppendWithNeeds(*need, present, components);
    }
  }
  components.push_back(NewComponent(type));
}

}  // namespace

std::unique_ptr<Component> NewComponent(const Type& type) {
  if (!type.IsA(Component::kType)) {
    throw Error(ErrorKind::Argument, "{} is not a component", type.Name());
  }
  return std::unique_ptr<Component>(static_cast<Component*>(type.Create().release()));
}

std::vector<std::unique_ptr<Component>> NewComponentWithNeeds(const Type& type,
                                                              std::vector<const Type*> present) {
  std::vector<std::unique_ptr<Component>> components;
  AppendWithNeeds(type, present, components);
  return components;
}

}  // namespace kv

// A control that raises an event when it is clicked.
#pragma once

#include <memory>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/toolkit_event.h"

namespace kv {

class Button : public Selectable {
  KV_TYPE(Selectable)

 public:
  Button();

  const std::shared_ptr<ToolkitEvent<>> onClick = std::make_shared<ToolkitEvent<>>();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
};

}  // namespace kv

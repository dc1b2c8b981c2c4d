// A toolkit button that also raises an event on a double click.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/controls/button.h"

namespace kv {

class KvUIButtonExtendCS : public Button {
  KV_TYPE(Button)

 public:
  const std::shared_ptr<ToolkitEvent<>> onDoubleClick = std::make_shared<ToolkitEvent<>>();

  void OnPointerClick(PointerEventData& eventData) override;

 private:
  std::optional<double> lastClickTime;  // game time of a click that waits for its second
};

}  // namespace kv

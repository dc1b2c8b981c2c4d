// A control that shows one of several texts, and opens a list to choose another.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/toolkit_event.h"
#include "engine/ui/graphics/text.h"

namespace kv {

// Changing the options closes the list and raises no event, even when it moves the value.
class Dropdown : public Selectable {
  KV_TYPE(Selectable)

 public:
  Dropdown();

  const std::shared_ptr<ToolkitEvent<int>> onValueChanged = std::make_shared<ToolkitEvent<int>>();

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  void ClearOptions() { SetOptions({}); }
  void AddOptions(const std::vector<std::string>& options);

  int Value() const { return value_; }  // the chosen option, from 0; also 0 when there is none
  void SetValue(int value);             // kept within the options
  Text* CaptionText() const { return captionText_.Get(); }
  void SetCaptionText(Handle<Text> caption);

  void Show();  // does nothing without options, or outside a canvas
  void Hide();

  void OnPointerClick(PointerEventData& data) override;
  void OnSubmit(BaseEventData& data) override;
  void OnCancel(BaseEventData& data) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Settle(int value);

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Text> captionText_;
  Handle<SceneObject> list_;
};

}  // namespace kv

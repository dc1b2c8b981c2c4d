/*
 * Keeps the options, the index of the chosen one and a caption that shows its text. Changes to any
 * of them pass through Settle, which bounds the index and rewrites the caption, while SetValue
 * alone raises the event. The handle to the open list keeps Show from opening a second one and
 * gives Hide what it must destroy.
 */
#include "engine/ui/controls/dropdown.h"

#include <algorithm>
#include <utility>

#include "engine/base/describe.h"
#include "engine/base/unicode.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/controls/dropdown_list.h"

namespace kv {

const Type Dropdown::kType = Describe<Dropdown>("Engine.UI.Dropdown")
                                 .Field<&Dropdown::options_>("options")
                                 .Field<&Dropdown::value_>("value")
                                 .Field<&Dropdown::captionText_>("captionText");

Dropdown::Dropdown() {
  Take({EventTriggerType::PointerClick, EventTriggerType::Submit, EventTriggerType::Cancel});
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The items of an open list carry indices into the old options.
  Hide();
  options_ = std::move(options);
  Settle(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  std::vector<std::string> all = options_;
  all.insert(all.end(), options.begin(), options.end());
  SetOptions(std::move(all));
}

void Dropdown::SetValue(int value) {
  const int before = value_;
  Settle(value);
  if (value_ != before) onValueChanged->Invoke(value_);
}

void Dropdown::SetCaptionText(Handle<Text> caption) {
  captionText_ = std::move(caption);
  Settle(value_);
}

void Dropdown::Settle(int value) {
  // The upper bound comes first, so that no options gives -1 and then 0. With three options, 7
  // becomes 2.
  value_ = std::max(std::min(value, static_cast<int>(options_.size()) - 1), 0);
  if (!captionText_) return;
  captionText_->SetText(options_.empty() ? u""
                                         : ToUtf16(options_[static_cast<std::size_t>(value_)]));
}

void Dropdown::Show() {
  if (!list_ && IsOperable() && !options_.empty()) list_ = OpenDropdownList(*this);
}

void Dropdown::Hide() {
  // The handle is emptied before the list is destroyed, so Show can open a new one straight away.
  if (const Handle<SceneObject> list = std::exchange(list_, nullptr)) Destroy(*list);
}

void Dropdown::OnPointerClick(PointerEventData& data) {
  if (IsOperatedBy(data)) Show();
}

void Dropdown::OnSubmit(BaseEventData&) { Show(); }

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  Settle(value_);
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  Hide();
}

}  // namespace kv

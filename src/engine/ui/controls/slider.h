// A control whose value is dragged between a least and a greatest one, from left to right.
#pragma once

#include <memory>
#include <optional>

#include "engine/ui/controls/selectable.h"
#include "engine/ui/events/toolkit_event.h"

namespace kv {

// It drives the horizontal anchors of its fill and its handle, each within its own parent.
class Slider : public Selectable {
  KV_TYPE(Selectable)

 public:
  Slider();

  const std::shared_ptr<ToolkitEvent<float>> onValueChanged =
      std::make_shared<ToolkitEvent<float>>();

  float Value() const { return value_; }
  void SetValue(float value);  // kept within the range; one that is no number is ignored
  float MinValue() const { return minValue_; }
  void SetMinValue(float value) { Change(minValue_, value); }
  float MaxValue() const { return maxValue_; }
  void SetMaxValue(float value) { Change(maxValue_, value); }
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool whole) { Change(wholeNumbers_, whole); }
  RectTransform* FillRect() const { return fillRect_.Get(); }
  void SetFillRect(const Handle<RectTransform>& fill) { Change(fillRect_, fill); }
  RectTransform* HandleRect() const { return handleRect_.Get(); }
  void SetHandleRect(const Handle<RectTransform>& handle) { Change(handleRect_, handle); }

  void OnPointerDown(PointerEventData& data) override;
  void OnInitializePotentialDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;

 private:
  void OnEnable() override;

  template <class T>
  void Change(T& setting, const T& value) {
    setting = value;
    SetValue(value_);
  }
  float Allowed(float value) const;
  float Share() const;  // of the range, from 0 to 1
  void PlaceParts() const;
  const RectTransform& Track() const;
  std::optional<float> ShareAt(const PointerEventData& data) const;

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  Handle<RectTransform> fillRect_;
  Handle<RectTransform> handleRect_;

  float grabOffset_ = 0;  // as a share; a handle that is taken off-centre does not jump
};

}  // namespace kv

/*
 * Turns a pointer position into a share of the track, the share into a value, and the value back
 * into anchors for the fill and handle. Presses and drags end in SetValue, as do the setters of
 * the limits and parts, so the value is bounded, the parts placed and the event raised in one
 * place.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/describe.h"

namespace kv {
namespace {

void SpanAnchors(RectTransform& part, float from, float to) {
  // Only the horizontal anchors move; the vertical ones keep what the layout gave them.
  part.SetAnchorMin({from, part.AnchorMin().y});
  part.SetAnchorMax({to, part.AnchorMax().y});
}

const Camera* PressCamera(const PointerEventData& data) {
  // The camera of the press serves for the whole drag, wherever the pointer goes meanwhile.
  return data.pointerPressRaycast.eventCamera.Get();
}

}  // namespace

const Type Slider::kType = Describe<Slider>("Engine.UI.Slider")
                               .Field<&Slider::value_>("value")
                               .Field<&Slider::minValue_>("minValue")
                               .Field<&Slider::maxValue_>("maxValue")
                               .Field<&Slider::wholeNumbers_>("wholeNumbers")
                               .Field<&Slider::fillRect_>("fillRect")
                               .Field<&Slider::handleRect_>("handleRect");

Slider::Slider() { Take({EventTriggerType::InitializePotentialDrag, EventTriggerType::Drag}); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The described fields may hold a value outside the limits. It is corrected here without raising
  // the event.
  value_ = Allowed(value_);
  PlaceParts();
}

void Slider::SetValue(float value) {
  if (std::isnan(value)) return;
  const float before = std::exchange(value_, Allowed(value));
  PlaceParts();
  if (value_ != before) onValueChanged->Invoke(value_);
}

// Not std::clamp: the limits cross while a script sets one after the other.
float Slider::Allowed(float value) const {
  // When the limits cross, the least one wins: with a least of 5 and a greatest of 1, every value
  // becomes 5.
  return std::max(std::min(wholeNumbers_ ? std::round(value) : value, maxValue_), minValue_);
}

float Slider::Share() const {
  const float share = (value_ - minValue_) / (maxValue_ - minValue_);
  return share > 0 ? std::min(share, 1.0F) : 0;  // an empty range gives no number
}

void Slider::PlaceParts() const {
  if (fillRect_) SpanAnchors(*fillRect_, 0, Share());
  // Both anchors sit at the same share, so the handle moves without being stretched.
  if (handleRect_) SpanAnchors(*handleRect_, Share(), Share());
}

const RectTransform& Slider::Track() const {
  const RectTransform* part = handleRect_ ? handleRect_.Get() : fillRect_.Get();
  // Anchors are fractions of the parent, so the parent's rectangle is the one to measure the
  // pointer against.
  const RectTransform* parent = part ? As<RectTransform>(part->Parent()) : nullptr;
  return parent ? *parent : GetRectTransform();
}

std::optional<float> Slider::ShareAt(const PointerEventData& data) const {
  const Rect track = Track().GetRect();
  const std::optional<Vector2> point = Track().ScreenToLocal(data.position, PressCamera(data));
  if (!point || track.width <= 0) return std::nullopt;
  // This may fall outside 0 to 1 when the pointer leaves the track; SetValue bounds the result.
  return (point->x - track.x) / track.width;
}

void Slider::OnPointerDown(PointerEventData& data) {
  Selectable::OnPointerDown(data);
  if (!IsOperatedBy(data)) return;
  if (handleRect_ && handleRect_->ContainsScreenPoint(data.position, PressCamera(data))) {
    // Taken at 0.55 while the value stands at 0.5, the handle keeps an offset of 0.05, which
    // OnDrag subtracts again.
    grabOffset_ = ShareAt(data).value_or(Share()) - Share();
  } else {
    grabOffset_ = 0;
    OnDrag(data);
  }
}

// Without the threshold, even a small movement drags the handle.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& data) {
  if (!IsOperatedBy(data)) return;
  if (const std::optional<float> share = ShareAt(data)) {
    SetValue(std::lerp(minValue_, maxValue_, *share - grabOffset_));
  }
}

}  // namespace kv

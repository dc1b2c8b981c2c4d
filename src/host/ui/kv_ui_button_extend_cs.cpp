#include "host/ui/kv_ui_button_extend_cs.h"

#include "engine/base/describe.h"
#include "engine/scene/game_time.h"

namespace kv {
namespace {

constexpr double kDoubleClickSeconds = 1;

}  // namespace

const Type KvUIButtonExtendCS::kType = Describe<KvUIButtonExtendCS>("KvUIButtonExtendCS");

void KvUIButtonExtendCS::OnPointerClick(PointerEventData& eventData) {
  Button::OnPointerClick(eventData);
  const double now = Time::Now();
  if (lastClickTime && now - *lastClickTime <= kDoubleClickSeconds) {
    onDoubleClick->Invoke();
    lastClickTime.reset();
  } else {
    lastClickTime = now;
  }
}

}  // namespace kv

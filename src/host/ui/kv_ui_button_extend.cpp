#include "host/ui/kv_ui_button_extend.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/scene/game_time.h"
#include "engine/ui/graphics/image.h"

namespace kv {
namespace {

// Scripts can cancel the delayed call by this name.
constexpr const char* kLongTouchCheck = "tryDispatchLongTouch";

}  // namespace

const Type KvUIButtonExtend::kType =
    Describe<KvUIButtonExtend>("KvUIButtonExtend")
        .Field<&KvUIButtonExtend::isAlphaTest>("isAlphaTest")
        .Field<&KvUIButtonExtend::alphaThreshold>("alphaThreshold")
        .Field<&KvUIButtonExtend::isScale>("isScale")
        .Field<&KvUIButtonExtend::enableDoubleClick>("enableDoubleClick")
        .Field<&KvUIButtonExtend::clickSpan>("clickSpan");

KvUIButtonExtend::KvUIButtonExtend() {
  using enum EventTriggerType;
  Take({PointerClick, PointerEnter, PointerExit, PointerDown, PointerUp});
}

// A button that was never active gets no OnDestroy.
KvUIButtonExtend::~KvUIButtonExtend() { DropEvents(); }

Button* KvUIButtonExtend::button() {
  try {
    if (!attached_button) attached_button = GetSceneObject().GetOrAddComponent<Button>();
  } catch (const Error&) {
    return nullptr;  // an object that is being destroyed takes no components
  }
  return attached_button.Get();
}

Button& KvUIButtonExtend::RequireButton() {
  Button* found = button();
  if (!found) throw Error(ErrorKind::InvalidOperation, "can not get UI.Button component");
  return *found;
}

void KvUIButtonExtend::SetAlphaTest(bool active, float value) {
  isAlphaTest = active;
  alphaThreshold = value;
  auto* image = GetSceneObject().GetComponent<UIImage>();
  if (active && image) image->alphaHitTestMinimumThreshold = value;
}

void KvUIButtonExtend::OnPointerDown(PointerEventData& eventData) {
  if (!interactable()) return;
  CancelCalls(kLongTouchCheck);
  press_down_data = std::static_pointer_cast<PointerEventData>(eventData.shared_from_this());
  isTouchDown = true;
  isTouchExit = false;
  downPosition = eventData.position;
  downTime = Time::RealNow();
  Fire(m_onTouchBegin, &eventData, ON_TOUCH_BEGIN);
  if (m_onLongTouch && IsAlive()) {
    CallLater(kLongTouchCheck, long_touch_intervel, [this] { tryDispatchLongTouch(); });
  }
}

void KvUIButtonExtend::tryDispatchLongTouch() {
  if (button() && isTouchDown && !isTouchExit && interactable()) {
    Fire(m_onLongTouch, press_down_data.get(), ON_LONG_TOUCH);
  }
}

void KvUIButtonExtend::OnPointerUp(PointerEventData& eventData) {
  if (!interactable()) return;
  CancelCalls(kLongTouchCheck);
  press_down_data = nullptr;
  isTouchDown = false;
  upPosition = eventData.position;
  upTime = Time::RealNow();
  Fire(m_onTouchEnd, &eventData, ON_TOUCH_END);
}

void KvUIButtonExtend::Enter(PointerEventData* eventData) {
  if (!interactable()) return;
  isTouchExit = false;
  Fire(m_onTouchEnter, eventData, ON_TOUCH_ENTER);
}

void KvUIButtonExtend::Exit(PointerEventData* eventData) {
  if (!interactable()) return;
  press_down_data = nullptr;
  isTouchExit = true;
  Fire(m_onTouchExit, eventData, ON_TOUCH_EXIT);
}

void KvUIButtonExtend::Click(PointerEventData* eventData) {
  if (checkDisabled(eventData)) return;
  if (!enableDoubleClick && !PassesDebounce()) return;
  Fire(m_onClick, eventData, ON_CLICK);
  if (enableDoubleClick && eventData && eventData->clickCount == DOUBLE_CLICK) {
    Fire(m_onDoubleClick, eventData, ON_DOUBLE_CLICK);
  }
}

void KvUIButtonExtend::ForceClick(PointerEventData* eventData) {
  if (!checkDisabled(eventData)) Fire(m_onClick, eventData, ON_CLICK);
}

bool KvUIButtonExtend::checkDisabled(PointerEventData* eventData) {
  if (interactable()) return false;
  Fire(m_onDisabled, eventData, ON_DISABLED_INTERACTION);
  return true;
}

bool KvUIButtonExtend::PassesDebounce() {
  const double now = Time::RealNow();
  if (last_click_time >= 0 && now - last_click_time < clickSpan) return false;
  last_click_time = now;
  return true;
}

bool KvUIButtonExtend::IsMoving() const {
  return glm::distance(downPosition, upPosition) > dragJudgement;
}

bool KvUIButtonExtend::IsHitButton(const PointerEventData& eventData) const {
  return std::ranges::any_of(eventData.hovered, [this](const Handle<SceneObject>& object) {
    return object.Get() == &GetSceneObject();
  });
}

KvUIButtonExtend::Event& KvUIButtonExtend::Made(Event& event) {
  if (!event) event = std::make_shared<KvUIEvent>();
  return event;
}

void KvUIButtonExtend::Fire(const Event& event, PointerEventData* eventData, const char* name) {
  if (event) event->Invoke(eventData, this, name);
}

void KvUIButtonExtend::DropEvents() {
  for (Event* event : {&m_onDoubleClick, &m_onClick, &m_onTouchBegin, &m_onTouchEnd, &m_onTouchExit,
                       &m_onTouchEnter, &m_onLongTouch, &m_onDisabled}) {
    if (*event) (*event)->RemoveAllListeners();
    event->reset();
  }
}

}  // namespace kv

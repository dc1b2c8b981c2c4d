// Turns the pointer callbacks of an object into named script events, with a long touch, a debounce
// and a double click.
#pragma once

#include <memory>

#include "engine/ui/controls/button.h"
#include "host/ui/kv_ui_event.h"

namespace kv {

class KvUIButtonExtend : public Behaviour, public EventHandler {
  KV_TYPE(Behaviour)

 public:
  using Event = std::shared_ptr<KvUIEvent>;

  static constexpr const char* ON_LONG_TOUCH = "ON_LONG_TOUCH";
  static constexpr const char* ON_CLICK = "ON_CLICK";
  static constexpr const char* ON_DOUBLE_CLICK = "ON_DOUBLE_CLICK";
  static constexpr const char* ON_TOUCH_BEGIN = "ON_TOUCH_BEGIN";
  static constexpr const char* ON_TOUCH_END = "ON_TOUCH_END";
  static constexpr const char* ON_TOUCH_EXIT = "ON_TOUCH_EXIT";
  static constexpr const char* ON_TOUCH_ENTER = "ON_TOUCH_ENTER";
  static constexpr const char* ON_DISABLED_INTERACTION = "ON_DISABLED_INTERACTION";
  static constexpr int DOUBLE_CLICK = 2;  // the click count

  KvUIButtonExtend();
  ~KvUIButtonExtend() override;

  // Seconds, shared by every button.
  static float GetLongTouchIntervel() { return long_touch_intervel; }
  static void SetLongTouchIntervel(float v) { long_touch_intervel = v; }

  bool isScale = false;            // only for the scripts to read
  bool enableDoubleClick = false;  // which also turns the debounce off
  float clickSpan = 0.25F;         // seconds from an accepted click in which others are dropped

  // Reading an event makes it. One that was never read, or was set to none, does not fire.
  Event& onDoubleClick() { return Made(m_onDoubleClick); }
  Event& onClick() { return Made(m_onClick); }
  Event& onTouchBegin() { return Made(m_onTouchBegin); }
  Event& onTouchEnd() { return Made(m_onTouchEnd); }
  Event& onTouchExit() { return Made(m_onTouchExit); }
  Event& onTouchEnter() { return Made(m_onTouchEnter); }
  Event& onLongTouch() { return Made(m_onLongTouch); }
  Event& onDisabled() { return Made(m_onDisabled); }

  // The toolkit button of the same object, added if need be; null when none can be added.
  Button* button();
  bool interactable() { return RequireButton().IsInteractable(); }
  void SetInteractable(bool value) { RequireButton().SetInteractable(value); }
  Selectable::Transition transition() { return RequireButton().GetTransition(); }
  void SetTransition(Selectable::Transition value) { RequireButton().SetTransition(value); }
  void Select() { RequireButton().Select(); }

  // Switching the test off leaves the image's threshold as it is.
  void SetAlphaTest(bool active, float value);
  bool IsAlphaTest() const { return isAlphaTest; }
  float AlphaThreshold() const { return alphaThreshold; }

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnPointerEnter(PointerEventData& eventData) override { Enter(&eventData); }
  void OnPointerExit(PointerEventData& eventData) override { Exit(&eventData); }
  void OnPointerClick(PointerEventData& eventData) override { Click(&eventData); }

  // A script that feeds these by hand need not give any data.
  void Enter(PointerEventData* eventData);
  void Exit(PointerEventData* eventData);
  void Click(PointerEventData* eventData);
  void ForceClick(PointerEventData* eventData);  // no debounce and no double click

  bool IsTouchDown() const { return isTouchDown; }
  bool IsTouchExit() const { return isTouchExit; }
  bool IsHitButton(const PointerEventData& eventData) const;

  // The last press and release tell a tap from a drag or a long press.
  void SetDragJudgement(float v) { dragJudgement = v; }
  bool IsMoving() const;
  bool IsQuick() const { return upTime - downTime < long_touch_intervel; }

 private:
  void OnDestroy() override { DropEvents(); }

  static Event& Made(Event& event);
  void Fire(const Event& event, PointerEventData* eventData, const char* name);
  void DropEvents();

  Button& RequireButton();
  bool checkDisabled(PointerEventData* eventData);
  bool PassesDebounce();
  void tryDispatchLongTouch();

  static inline float long_touch_intervel = 0.25F;

  bool isAlphaTest = false;
  float alphaThreshold = 0;
  bool isTouchDown = false;
  bool isTouchExit = false;
  std::shared_ptr<PointerEventData> press_down_data;  // until the release or an exit

  Event m_onDoubleClick;
  Event m_onClick;
  Event m_onTouchBegin;
  Event m_onTouchEnd;
  Event m_onTouchExit;
  Event m_onTouchEnter;
  Event m_onLongTouch;
  Event m_onDisabled;

  Vector2 downPosition;
  Vector2 upPosition;
  float dragJudgement = 8;  // pixels

  // All three are real time.
  double last_click_time = -1;  // below 0 before the first click
  double downTime = 0;
  double upTime = 0;

  Handle<Button> attached_button;
};

}  // namespace kv

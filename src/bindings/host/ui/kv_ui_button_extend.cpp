/*
 * Publishes KvUIButtonExtend to Lua: its settings, its events and the pointer calls a script may
 * make by hand. Event properties read through the button's own accessor and write through the
 * Replace helper.
 */
#include "host/ui/kv_ui_button_extend.h"
#include "bindings/host/ui.h"
#include "script/class.h"

namespace kv {

namespace {

// The accessor doubles as the way in for writes: assigning onClick runs Replace<&Self::onClick>,
// which calls button.onClick() and moves the new event into the result. That accessor has to
// return a reference for the button itself to change. The event arrives by value, so moving from
// it leaves the caller's own copy alone.
template <auto kEvent>
void Replace(KvUIButtonExtend& button, KvUIButtonExtend::Event event) {
  (button.*kEvent)() = std::move(event);
}

}  // namespace

void Lua_KvUIButtonExtend::reg(lua_State* l) {
  using Self = KvUIButtonExtend;
  // Three script names differ from their C++ members: OnPointerEnter runs Enter, OnPointerExit
  // runs Exit and OnPointerClick runs Click.
  script::Class<Self, Behaviour>(l, "KvUIButtonExtend")
      .Static<&Self::SetLongTouchIntervel>("SetLongTouchIntervel")
      .StaticProperty<&Self::DOUBLE_CLICK>("DOUBLE_CLICK")
      .Property<&Self::isScale>("isScale")
      .Property<&Self::enableDoubleClick>("enableDoubleClick")
      .Property<&Self::clickSpan>("clickSpan")
      .Property<&Self::interactable, &Self::SetInteractable>("interactable")
      .Property<&Self::transition, &Self::SetTransition>("transition")
      .Property<&Self::IsAlphaTest>("IsAlphaTest")
      .Property<&Self::AlphaThreshold>("AlphaThreshold")
      .Property<&Self::IsTouchDown>("IsTouchDown")
      .Property<&Self::IsTouchExit>("IsTouchExit")
      .Property<&Self::onDoubleClick, &Replace<&Self::onDoubleClick>>("onDoubleClick")
      .Property<&Self::onClick, &Replace<&Self::onClick>>("onClick")
      .Property<&Self::onTouchBegin, &Replace<&Self::onTouchBegin>>("onTouchBegin")
      .Property<&Self::onTouchEnd, &Replace<&Self::onTouchEnd>>("onTouchEnd")
      .Property<&Self::onTouchExit, &Replace<&Self::onTouchExit>>("onTouchExit")
      .Property<&Self::onTouchEnter, &Replace<&Self::onTouchEnter>>("onTouchEnter")
      .Property<&Self::onLongTouch, &Replace<&Self::onLongTouch>>("onLongTouch")
      .Property<&Self::onDisabled, &Replace<&Self::onDisabled>>("onDisabled")
      .Method<&Self::Select>("Select")
      .Method<&Self::SetAlphaTest>("SetAlphaTest")
      .Method<&Self::OnPointerDown>("OnPointerDown")
      .Method<&Self::OnPointerUp>("OnPointerUp")
      .Method<&Self::Enter>("OnPointerEnter")
      .Method<&Self::Exit>("OnPointerExit")
      .Method<&Self::Click>("OnPointerClick")
      .Method<&Self::ForceClick>("ForceClick")
      .Method<&Self::SetDragJudgement>("SetDragJudgement")
      .Method<&Self::IsMoving>("IsMoving")
      .Method<&Self::IsQuick>("IsQuick")
      .Method<&Self::IsHitButton>("IsHitButton");
}

}  // namespace kv

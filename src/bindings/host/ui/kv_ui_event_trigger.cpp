/*
 * Publishes KvUIEventTrigger to Lua, so that scripts can add and remove listeners for an event
 * type and also raise events themselves. The seventeen On methods are instances of one helper,
 * Feed, which ends in the trigger's Fire.
 */
#include "host/ui/kv_ui_event_trigger.h"
#include "bindings/host/ui.h"
#include "script/class.h"

namespace kv {

namespace {

// A script that feeds a callback by hand need not give any data.
template <EventTriggerType kType, class Data = PointerEventData>
void Feed(KvUIEventTrigger& trigger, Data* eventData) {
  // The event type is fixed at compile time by the template argument, and the data pointer goes on
  // as it came, null included.
  trigger.Fire(kType, eventData);
}

}  // namespace

void Lua_KvUIEventTrigger::reg(lua_State* l) {
  using Self = KvUIEventTrigger;
  using Kind = EventTriggerType;
  using Name = Self::ListenerName;
  using script::Select;
  // Kind stays a qualified alias because its Select enumerator would clash with script::Select.
  // Feed assumes PointerEventData, so Move names AxisEventData, and UpdateSelected, Select,
  // Deselect, Submit and Cancel name BaseEventData.
  script::Class<Self, Behaviour>(l, "KvUIEventTrigger")
      .Method<Select<Kind, ScriptFunction>(&Self::AddListener),
              Select<Kind, ScriptFunction, Name>(&Self::AddListener)>("AddListener")
      .Method<Select<Kind, const ScriptFunction&>(&Self::RemoveListener),
              Select<Kind, Name>(&Self::RemoveListener)>("RemoveListener")
      .Method<&Self::RemoveAllListeners>("RemoveAllListeners")
      .Method<&Feed<Kind::PointerEnter>>("OnPointerEnter")
      .Method<&Feed<Kind::PointerExit>>("OnPointerExit")
      .Method<&Feed<Kind::PointerDown>>("OnPointerDown")
      .Method<&Feed<Kind::PointerUp>>("OnPointerUp")
      .Method<&Feed<Kind::PointerClick>>("OnPointerClick")
      .Method<&Feed<Kind::Drag>>("OnDrag")
      .Method<&Feed<Kind::Drop>>("OnDrop")
      .Method<&Feed<Kind::Scroll>>("OnScroll")
      .Method<&Feed<Kind::UpdateSelected, BaseEventData>>("OnUpdateSelected")
      .Method<&Feed<Kind::Select, BaseEventData>>("OnSelect")
      .Method<&Feed<Kind::Deselect, BaseEventData>>("OnDeselect")
      .Method<&Feed<Kind::Move, AxisEventData>>("OnMove")
      .Method<&Feed<Kind::InitializePotentialDrag>>("OnInitializePotentialDrag")
      .Method<&Feed<Kind::BeginDrag>>("OnBeginDrag")
      .Method<&Feed<Kind::EndDrag>>("OnEndDrag")
      .Method<&Feed<Kind::Submit, BaseEventData>>("OnSubmit")
      .Method<&Feed<Kind::Cancel, BaseEventData>>("OnCancel");
}

}  // namespace kv

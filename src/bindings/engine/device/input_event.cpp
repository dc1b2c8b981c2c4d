/*
 * Registers the event type that scripts can create and read, along with the enums for its type,
 * its modifiers and its key. An event keeps two types, the raw one and the current one, and the
 * binding decides which of them a script's write reaches. The three enums are plain tables that
 * pair a script name with a C++ value.
 */
#include "engine/device/input_event.h"

#include "bindings/engine/device.h"
#include "script/class.h"

namespace kv {
namespace {

// An event that a script makes is raw as it is written.
void SetType(Event& event, EventType type) { event.rawType = event.type = type; }

}  // namespace

// The type property reads event.type alone but writes through SetType, which sets both fields.
// Assigning KeyDown to type therefore makes rawType KeyDown as well. The rawType property is bound
// to its own field and does not pass through SetType, so code that wants the two to differ must
// set type first; a later write to type would overwrite rawType.
void Lua_Engine_Event::reg(lua_State* l) {
  script::Class<Event>(l, "Engine.Event")
      .Constructor<&script::New<Event>>()
      .Method<&Event::Use>("Use")
      .Property<&Event::rawType>("rawType")
      .Property<[](const Event& event) { return event.type; }, &SetType>("type")
      .Property<&Event::keyCode>("keyCode")
      .Property<&Event::modifiers>("modifiers")
      .Property<&Event::character>("character")
      .Property<&Event::commandName>("commandName");
}

// The strings are what scripts see, and they are independent of the C++ names beside them.
// Renaming an enumerator leaves scripts working as long as its string stays the same.
void Lua_Engine_EventType::reg(lua_State* l) {
  using enum EventType;
  script::Enum<EventType>(l, "Engine.EventType",
                          {{"KeyDown", KeyDown},
                           {"KeyUp", KeyUp},
                           {"Ignore", Ignore},
                           {"Used", Used},
                           {"ValidateCommand", ValidateCommand},
                           {"ExecuteCommand", ExecuteCommand}});
}

// The using enum stays inside the function because None and CapsLock are enumerators of KeyCode
// too. At namespace scope the two sets would collide, and those names would be ambiguous.
void Lua_Engine_EventModifiers::reg(lua_State* l) {
  using enum EventModifiers;
  script::Enum<EventModifiers>(l, "Engine.EventModifiers",
                               {{"None", None},
                                {"Shift", Shift},
                                {"Control", Control},
                                {"Alt", Alt},
                                {"Command", Command},
                                {"Numeric", Numeric},
                                {"CapsLock", CapsLock}});
}

// This table gives a key its script name only if the key has a pair here, so a key that scripts
// are to refer to by name needs its own entry. None and CapsLock here are the KeyCode values, not
// the modifiers of the same names.
void Lua_Engine_KeyCode::reg(lua_State* l) {
  using enum KeyCode;
  script::Enum<KeyCode>(l, "Engine.KeyCode",
                        {{"None", None},
                         {"Backspace", Backspace},
                         {"Tab", Tab},
                         {"Return", Return},
                         {"Escape", Escape},
                         {"Space", Space},
                         {"Alpha0", Alpha0},
                         {"Alpha9", Alpha9},
                         {"A", A},
                         {"C", C},
                         {"V", V},
                         {"X", X},
                         {"Z", Z},
                         {"Delete", Delete},
                         {"Keypad0", Keypad0},
                         {"Keypad9", Keypad9},
                         {"KeypadPeriod", KeypadPeriod},
                         {"KeypadDivide", KeypadDivide},
                         {"KeypadMultiply", KeypadMultiply},
                         {"KeypadMinus", KeypadMinus},
                         {"KeypadPlus", KeypadPlus},
                         {"KeypadEnter", KeypadEnter},
                         {"KeypadEquals", KeypadEquals},
                         {"UpArrow", UpArrow},
                         {"DownArrow", DownArrow},
                         {"RightArrow", RightArrow},
                         {"LeftArrow", LeftArrow},
                         {"Insert", Insert},
                         {"Home", Home},
                         {"End", End},
                         {"PageUp", PageUp},
                         {"PageDown", PageDown},
                         {"F1", F1},
                         {"F12", F12},
                         {"Numlock", Numlock},
                         {"CapsLock", CapsLock},
                         {"ScrollLock", ScrollLock},
                         {"RightShift", RightShift},
                         {"LeftShift", LeftShift},
                         {"RightControl", RightControl},
                         {"LeftControl", LeftControl},
                         {"RightAlt", RightAlt},
                         {"LeftAlt", LeftAlt},
                         {"RightCommand", RightCommand},
                         {"LeftCommand", LeftCommand}});
}

}  // namespace kv

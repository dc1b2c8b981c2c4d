/*
 * Registers the interactive controls with Lua: Selectable, which holds the shared look and state,
 * and the button, slider and dropdown that derive from it. A script's write to a colour or sprite
 * goes through SetLook, which stores the value and then has the control show its state again.
 * Other writable properties use the setters of the control's own class, and the event properties
 * name the member directly.
 */
#include "bindings/engine/ui.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/slider.h"
#include "script/class.h"

namespace kv {
namespace {

// Stands in as the setter for a look that is a plain data member of Selectable. kLook is the
// pointer to that member, fixed at compile time, so each property gets its own function. Value is
// spelled out at each use because the function's address is taken without a call to deduce it
// from.
template <auto kLook, class Value>
void SetLook(Selectable& control, const Value& value) {
  // The store must come before ShowState, or the control would be shown with the old value.
  // Setting pressedColor, for example, assigns control.pressedColor and then calls ShowState.
  control.*kLook = value;
  control.ShowState();
}

}  // namespace

// Reading a colour or sprite goes straight to the member; only writing passes through SetLook. A
// new look should be bound the same way, or a write to it would not call ShowState.
void Lua_Engine_UI_Selectable::reg(lua_State* l) {
  using S = Selectable;
  using SpriteHandle = Handle<Sprite>;
  script::Class<S, UIBehaviour>(l, "Engine.UI.Selectable")
      .Method<&S::Select>("Select")
      .Property<&S::IsInteractable, &S::SetInteractable>("interactable")
      .Property<&S::GetTransition, &S::SetTransition>("transition")
      .Property<&S::TargetGraphic, &S::SetTargetGraphic>("targetGraphic")
      .Property<&S::normalColor, &SetLook<&S::normalColor, Color>>("normalColor")
      .Property<&S::highlightedColor, &SetLook<&S::highlightedColor, Color>>("highlightedColor")
      .Property<&S::pressedColor, &SetLook<&S::pressedColor, Color>>("pressedColor")
      .Property<&S::disabledColor, &SetLook<&S::disabledColor, Color>>("disabledColor")
      .Property<&S::highlightedSprite, &SetLook<&S::highlightedSprite, SpriteHandle>>(
          "highlightedSprite")
      .Property<&S::pressedSprite, &SetLook<&S::pressedSprite, SpriteHandle>>("pressedSprite")
      .Property<&S::disabledSprite, &SetLook<&S::disabledSprite, SpriteHandle>>("disabledSprite");
}

void Lua_Engine_UI_Selectable_Transition::reg(lua_State* l) {
  using enum Selectable::Transition;
  script::Enum<Selectable::Transition>(
      l, "Engine.UI.Selectable.Transition",
      {{"None", None}, {"ColorTint", ColorTint}, {"SpriteSwap", SpriteSwap}});
}

// Adds only its click event; the rest, such as interactable and the state colours, comes from
// Selectable.
void Lua_Engine_UI_Button::reg(lua_State* l) {
  script::Class<Button, Selectable>(l, "Engine.UI.Button").Property<&Button::onClick>("onClick");
}

// The value, its limits and the whole-number switch are all written through setters, so Slider's
// own code runs on every such write from a script.
void Lua_Engine_UI_Slider::reg(lua_State* l) {
  script::Class<Slider, Selectable>(l, "Engine.UI.Slider")
      .Property<&Slider::Value, &Slider::SetValue>("value")
      .Property<&Slider::MinValue, &Slider::SetMinValue>("minValue")
      .Property<&Slider::MaxValue, &Slider::SetMaxValue>("maxValue")
      .Property<&Slider::WholeNumbers, &Slider::SetWholeNumbers>("wholeNumbers")
      .Property<&Slider::FillRect, &Slider::SetFillRect>("fillRect")
      .Property<&Slider::HandleRect, &Slider::SetHandleRect>("handleRect")
      .Property<&Slider::onValueChanged>("onValueChanged");
}

// A script can replace the options through the property's setter or change them with ClearOptions
// and AddOptions.
void Lua_Engine_UI_Dropdown::reg(lua_State* l) {
  script::Class<Dropdown, Selectable>(l, "Engine.UI.Dropdown")
      .Method<&Dropdown::ClearOptions>("ClearOptions")
      .Method<&Dropdown::AddOptions>("AddOptions")
      .Method<&Dropdown::Show>("Show")
      .Method<&Dropdown::Hide>("Hide")
      .Property<&Dropdown::Options, &Dropdown::SetOptions>("options")
      .Property<&Dropdown::Value, &Dropdown::SetValue>("value")
      .Property<&Dropdown::CaptionText, &Dropdown::SetCaptionText>("captionText")
      .Property<&Dropdown::onValueChanged>("onValueChanged");
}

}  // namespace kv

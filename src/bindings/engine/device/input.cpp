/*
 * Registers the input, touch and touch phase types with a Lua state. Scripts read the touch count
 * and then fetch touches one by one, and both go through the same list in Input.
 */
#include "engine/device/input.h"

#include "bindings/engine/device.h"
#include "engine/base/error.h"
#include "script/class.h"

namespace kv {
namespace {

int TouchCount() { return static_cast<int>(Input::Touches().size()); }

Touch GetTouch(int index) {
  // Indices count from zero: with two touches, 0 and 1 pass and 2 throws, and with none every
  // index throws. The check has to come before the subscript, because the cast would turn -1 into
  // a huge unsigned index.
  if (index < 0 || index >= TouchCount()) {
    throw Error(ErrorKind::OutOfRange, "there is no touch {} among {}", index, TouchCount());
  }
  return Input::Touches()[static_cast<std::size_t>(index)];
}

}  // namespace

void Lua_Engine_Input::reg(lua_State* l) {
  script::Class<Input>(l, "Engine.Input")
      .Static<&GetTouch>("GetTouch")
      .StaticProperty<&TouchCount>("touchCount")
      .StaticProperty<&Input::ScrollDelta>("mouseScrollDelta");
}

void Lua_Engine_Touch::reg(lua_State* l) {
  script::Class<Touch>(l, "Engine.Touch")
      .Property<&Touch::fingerId>("fingerId")
      .Property<&Touch::phase>("phase")
      .Property<&Touch::position>("position")
      .Property<&Touch::deltaPosition>("deltaPosition");
}

void Lua_Engine_TouchPhase::reg(lua_State* l) {
  using enum TouchPhase;
  script::Enum<TouchPhase>(l, "Engine.TouchPhase",
                           {{"Began", Began},
                            {"Moved", Moved},
                            {"Stationary", Stationary},
                            {"Ended", Ended},
                            {"Canceled", Canceled}});
}

}  // namespace kv

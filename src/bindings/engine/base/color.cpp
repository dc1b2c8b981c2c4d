/*
 * Registers Color for scripts as a row of four numbers, with the indexer, equality and arithmetic
 * of numbers.h, and adds named channels and constants.
 */
#include "bindings/engine/base.h"
#include "bindings/engine/base/numbers.h"

namespace kv {
namespace {

// Supplies alpha 1 for the three-number constructor and for the red, green and blue constants.
Color Opaque(float r, float g, float b) { return {r, g, b, 1}; }

}  // namespace

void Lua_Engine_Color::reg(lua_State* l) {
  script::Class<Color> type(l, "Engine.Color");
  numbers::BindRow(type);
  // The arithmetic covers alpha too, so scaling by 0.5 also halves the alpha that goes into the
  // new colour.
  numbers::BindArithmetic(type);
  type.Constructor<&Opaque, &numbers::Make<Color, float, float, float, float>>()
      .Method<&numbers::Set<Color, float, float, float, float>>("Set")
      .Property<&Color::r>("r")
      .Property<&Color::g>("g")
      .Property<&Color::b>("b")
      .Property<&Color::a>("a")
      .StaticProperty<&kWhite>("white")
      .StaticProperty<&kBlack>("black")
      .StaticProperty<[] { return Opaque(1, 0, 0); }>("red")
      .StaticProperty<[] { return Opaque(0, 1, 0); }>("green")
      .StaticProperty<[] { return Opaque(0, 0, 1); }>("blue")
      .StaticProperty<[] { return Color(); }>("clear");
}

}  // namespace kv

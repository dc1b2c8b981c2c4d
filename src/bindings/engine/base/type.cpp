/*
 * Gives scripts type objects with a short and a full name; ToString returns the full one. Equality
 * works on the Type pointer, not on the names.
 */
#include "bindings/engine/base.h"
#include "bindings/equality.h"
#include "script/class.h"

namespace kv {
namespace {

std::string_view ShortName(script::TypeObject self) { return self.type->ShortName(); }
std::string_view FullName(script::TypeObject self) { return self.type->Name(); }

}  // namespace

void Lua_Engine_Type::reg(lua_State* l) {
  script::Class<script::TypeObject> type(l, "Engine.Type");
  type.Method<&FullName>("ToString").Property<&ShortName>("Name").Property<&FullName>("FullName");
  BindEquality<const Type*>(type);
}

}  // namespace kv

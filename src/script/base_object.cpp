/*
 * Gives scripts four functions that work on any box, whether it holds a value or a host object.
 * They all read self from argument 1 through Self, which throws when no box is there. GetHashCode
 * and Equals both rest on IdentityAt, so two boxes that compare equal also hash alike.
 */
#include "script/base_object.h"

#include <fmt/core.h>

#include <functional>
#include <lua.hpp>

#include "script/box.h"
#include "script/wrapper.h"

namespace kv::script {
namespace {

Box& Self(lua_State* l) {
  Box* box = ToBox(l, 1);
  if (!box) throw Failure("expect self, but get null");
  return *box;
}

const Type& TypeIn(Box& box) {
  // A live object's own type wins, since the type noted in the box may lag behind until the object
  // is pushed again. A destroyed object has only the noted one.
  const Reflected* object = box.HostObject();
  return object ? object->GetType() : *box.type;
}

// An inline value is known by its bytes, anything else by its one box.
std::string IdentityAt(lua_State* l, int at, Box& box) {
  if (box.kind != BoxKind::InlineValue) return fmt::format("{}", static_cast<void*>(&box));
  // The userdata's length counts the header too: 12 bytes of value after a 16-byte Box measure 28,
  // and 28 - 16 gives the 12 to compare.
  return {static_cast<const char*>(box.Payload()), lua_objlen(l, at) - sizeof(Box)};
}

int ToString(lua_State* l) {
  Box& box = Self(l);
  const std::string_view type = TypeIn(box).Name();
  if (box.kind != BoxKind::Object) {
    Push(l, type);
  } else {
    const Object* object = box.ObjectHandle().Get();
    Push(l, fmt::format("{} ({})", object ? object->Name() : "destroyed", type));
  }
  return 1;
}

int GetHashCode(lua_State* l) {
  Push(l, static_cast<std::int32_t>(std::hash<std::string>()(IdentityAt(l, 1, Self(l)))));
  return 1;
}

int Equals(lua_State* l) {
  Box& box = Self(l);
  Box* other = ToBox(l, 2);
  // A second argument that is no box gives false, not an error. The types must match as well,
  // because values of two types can have the same bytes.
  Push(l, other && &TypeIn(box) == &TypeIn(*other) &&
              IdentityAt(l, 1, box) == IdentityAt(l, 2, *other));
  return 1;
}

int GetType(lua_State* l) {
  Push(l, &TypeIn(Self(l)));
  return 1;
}

}  // namespace

void PushBaseObjectTable(lua_State* l) {
  static constexpr luaL_Reg kFunctions[] = {{"ToString", Checked<ToString>},
                                            {"GetHashCode", Checked<GetHashCode>},
                                            {"Equals", Checked<Equals>},
                                            {"GetType", Checked<GetType>},
                                            {nullptr, nullptr}};
  lua_newtable(l);
  luaL_register(l, nullptr, kFunctions);
}

}  // namespace kv::script

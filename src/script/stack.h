// The Lua stack without Lua's headers. A wrong value makes a check throw a C++ exception; nothing
// here raises a Lua error, which on 32-bit ARM would skip destructors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "engine/base/object.h"

struct lua_State;

namespace kv::script {

// One of the layer's own failure texts. It reaches the script as it stands, while any other
// exception arrives as its full description.
class Failure : public std::runtime_error {
  using runtime_error::runtime_error;
};

// In the order of Lua's own type codes.
enum class Kind {
  None = -1,
  Nil,
  Boolean,
  LightUserdata,
  Number,
  String,
  Table,
  Function,
  Userdata
};

Kind KindAt(lua_State* l, int at);
inline bool IsNil(lua_State* l, int at) { return KindAt(l, at) <= Kind::Nil; }
int Top(lua_State* l);
void Pop(lua_State* l, int count = 1);
void Reserve(lua_State* l, std::size_t count);

[[noreturn]] void ThrowBadArgument(lua_State* l, int at, std::string_view expected);

bool CheckBoolean(lua_State* l, int at);
double CheckNumber(lua_State* l, int at);  // numeric strings count
// Cut towards zero. It must fit `bits` bits, with a sign or without, so that masks pass.
std::int64_t CheckInteger(lua_State* l, int at, int bits);
// A string, or a number as its text; good while the value stays on the stack.
std::optional<std::string_view> ToText(lua_State* l, int at);
std::string_view CheckBytes(lua_State* l, int at);

void PushNil(lua_State* l);
void PushBoolean(lua_State* l, bool value);
void PushNumber(lua_State* l, double value);
void PushText(lua_State* l, std::string_view value);

// Tables, read and written raw.
int CheckArray(lua_State* l, int at);  // gives the length
void PushElement(lua_State* l, int table, int index);
void PushField(lua_State* l, int table, std::string_view name);
void PushNewTable(lua_State* l, std::size_t elements);
void SetElement(lua_State* l, int index);  // pops a value into the table below it
void SetEntry(lua_State* l);               // pops a value and its key into the table below them
// Takes the key on top to the next one, and pushes a copy of that and its value. False at the end.
bool NextEntry(lua_State* l, int table);

// Host objects. The same object is always the same script value; a destroyed one is pushed as nil.
void PushObject(lua_State* l, const Object* object);
void PushObject(lua_State* l, const PlainObject* object);
Reflected& CheckSelf(lua_State* l, const Type& type);
Reflected& CheckObject(lua_State* l, int at, const Type& type);
Reflected* CheckOptionalObject(lua_State* l, int at, const Type& type);  // null: nil or destroyed
bool IsObject(lua_State* l, int at, const Type& type);

// Values, which scripts get as copies. One without a destructor lives in the userdata itself.
void* PushInlineValue(lua_State* l, const Type& type, std::size_t size);
void PushHeapValue(lua_State* l, const Type& type, std::shared_ptr<void> value);
void* ToValue(lua_State* l, int at, const Type& type);  // null for anything else
void* CheckValue(lua_State* l, int at, const Type& type);

// A host type, given as a type object, a type table or a name.
const Type& CheckType(lua_State* l, int at);
bool IsType(lua_State* l, int at);

}  // namespace kv::script

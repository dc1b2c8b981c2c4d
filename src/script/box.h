// The userdata in which a script holds something of the host's. Private to this folder.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/object.h"

struct lua_State;

namespace kv::script {

// Every box begins with one of these. They are unlikely numbers, so that another library's userdata
// is not taken for ours.
enum class BoxKind : std::uint64_t {
  InlineValue = 0x6b76'b0c5'91e3'7a40,  // followed by the value
  HeapValue,                            // by a std::shared_ptr<void>
  Plain,                                // by a std::shared_ptr<void> to a PlainObject
  Object,                               // by a Handle<Object>
  End,
};

struct Box {
  BoxKind kind;
  const Type* type;

  void* Payload() { return this + 1; }
  std::shared_ptr<void>& Shared() { return *static_cast<std::shared_ptr<void>*>(Payload()); }
  Handle<Object>& ObjectHandle() { return *static_cast<Handle<Object>*>(Payload()); }

  bool IsValue() const { return kind == BoxKind::InlineValue || kind == BoxKind::HeapValue; }
  Reflected* HostObject();  // null for a value and for a destroyed object
};

// Null for anything that is not one of our boxes.
Box* ToBox(lua_State* l, int at);

// What error texts call a vector, quaternion or colour type; null for every other type.
const char* MathTypeWord(const Type& type);

// `__gc`. It leaves an empty box, since a script can call it early or see the box again.
int FinalizeBox(lua_State* l);

}  // namespace kv::script

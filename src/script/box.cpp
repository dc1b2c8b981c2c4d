/*
 * Wraps host objects and values in Lua userdata, a Box header followed by its payload, and unwraps
 * them when scripts hand them back. PushBox makes each box; host objects also pass through a cache
 * in the registry, so that a script meets the same userdata each time while it is cached. On the
 * way back ToBox recognises a box, and the Check functions turn a mismatch into an exception that
 * names the argument. FinalizeBox lets go of what a box owns.
 */
#include "script/box.h"

#include <new>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/math.h"
#include "script/convert.h"
#include "script/interpreter.h"

namespace kv::script {
namespace {

// The field in which a script subclass, a table, keeps the host object that it extends.
constexpr const char* kSubclassField = "__object";

// Gives the userdata on top the instance table of its type, or of the nearest registered base.
void SetInstanceTable(lua_State* l, const Type* type) {
  for (; type; type = type->Base()) {
    lua_rawgeti(l, LUA_REGISTRYINDEX, InstanceTableSlot(*type));
    if (lua_istable(l, -1)) break;
    lua_pop(l, 1);
  }
  // Whether the loop stopped at a table or ran out of bases, exactly one value now lies above the
  // userdata, as lua_setmetatable expects.
  if (!type) lua_rawgeti(l, LUA_REGISTRYINDEX, kUnboundTypeSlot);
  lua_setmetatable(l, -2);
}

// The caller must make the payload before Lua runs again.
void* PushBox(lua_State* l, BoxKind kind, const Type& type, std::size_t payloadSize) {
  // The header is written before the metatable is set, because from then on a collection can hand
  // the box to FinalizeBox, which reads the kind.
  Box* box = new (lua_newuserdata(l, sizeof(Box) + payloadSize)) Box{kind, &type};
  SetInstanceTable(l, &type);
  return box->Payload();
}

// Replaces the key on top by the object's userdata, which `push` makes when the cache has none.
template <class Pusher>
void PushCached(lua_State* l, const Reflected& object, Pusher push) {
  // The stack goes from [key] to [key, cache, cached]. A miss swaps the cached value for a new box
  // and stores it under a copy of the key. Finally the box takes the key's place and the cache is
  // popped, leaving [box].
  lua_rawgeti(l, LUA_REGISTRYINDEX, kObjectCacheSlot);
  lua_pushvalue(l, -2);
  lua_rawget(l, -2);
  Box* box = ToBox(l, -1);
  // A hit counts only if the box still leads to this very object. A box that was finalized, or
  // whose object is destroyed, yields null here and is replaced.
  if (!box || box->HostObject() != &object) {
    lua_pop(l, 1);
    push();
    lua_pushvalue(l, -3);
    lua_pushvalue(l, -2);
    lua_rawset(l, -4);
  } else if (box->type != &object.GetType()) {  // a transform has become another kind of transform
    box->type = &object.GetType();
    SetInstanceTable(l, box->type);
  }
  lua_replace(l, -3);
  lua_pop(l, 1);
}

Box* ToBoxOrSubclass(lua_State* l, int at) {
  if (Box* box = ToBox(l, at)) return box;
  if (!lua_istable(l, at)) return nullptr;
  // The raw read keeps a script's metamethods from running. After the pop the table still refers
  // to the box, so the pointer stays good while the table keeps it.
  lua_pushstring(l, kSubclassField);
  lua_rawget(l, at);
  Box* box = ToBox(l, -1);
  lua_pop(l, 1);
  return box;
}

bool Holds(Box* box, const Type& type) {
  // A destroyed object still counts by the type noted in its box. That lets CheckObject report it
  // as destroyed instead of as the wrong type.
  if (!box || box->IsValue()) return false;
  const Reflected* object = box->HostObject();
  return (object ? object->GetType() : *box->type).IsA(type);
}

[[noreturn]] void ThrowWrongType(int at, const Type& type) {
  throw Error(ErrorKind::InvalidCast, "arg {} is not type of {}", at, type.ShortName());
}

const Type* ToType(lua_State* l, int at) {
  // A type comes either as a boxed TypeObject or as a table listed in the registry's table-to-type
  // map. An unlisted table reads as nil there, which lua_touserdata turns into null.
  if (const void* object = ToValue(l, at, TypeObject::kType)) {
    return static_cast<const TypeObject*>(object)->type;
  }
  if (!lua_istable(l, at)) return nullptr;
  lua_rawgeti(l, LUA_REGISTRYINDEX, kTypeOfTableSlot);
  lua_pushvalue(l, at);
  lua_rawget(l, -2);
  const auto* type = static_cast<const Type*>(lua_touserdata(l, -1));
  lua_pop(l, 2);
  return type;
}

}  // namespace

const Type TypeObject::kType{{.name = "Engine.Type"}};

const char* MathTypeWord(const Type& type) {
  if (&type == &TypeOf<Vector2>()) return "vector2";
  if (&type == &TypeOf<Vector3>()) return "vector3";
  if (&type == &TypeOf<Vector4>()) return "vector4";
  if (&type == &TypeOf<Quaternion>()) return "quaternion";
  return &type == &TypeOf<Color>() ? "color" : nullptr;
}

Reflected* Box::HostObject() {
  if (kind == BoxKind::Object) return ObjectHandle().Get();
  // The cast from void* is valid because PushObject stored the pointer as a PlainObject*, not as
  // one to a derived class.
  return kind == BoxKind::Plain ? static_cast<PlainObject*>(Shared().get()) : nullptr;
}

Box* ToBox(lua_State* l, int at) {
  auto* box = static_cast<Box*>(lua_touserdata(l, at));
  // Light userdata also passes lua_touserdata, but its length is 0, so it is refused before the
  // kind is read from memory that may not be a Box.
  if (!box || lua_objlen(l, at) < sizeof(Box)) return nullptr;
  return box->kind >= BoxKind::InlineValue && box->kind < BoxKind::End ? box : nullptr;
}

int FinalizeBox(lua_State* l) {
  Box* box = ToBox(l, 1);
  // Inline payloads get no destructor call, so only types that need none belong in them.
  if (!box || box->kind == BoxKind::InlineValue) return 0;
  if (box->kind == BoxKind::Object) {
    box->ObjectHandle() = nullptr;
  } else {
    box->Shared() = nullptr;
  }
  return 0;
}

void PushObject(lua_State* l, const Object* object) {
  if (!object || !object->IsAlive()) return lua_pushnil(l);
  // Slot 0 becomes key 1, the start of a Lua array. Plain objects are keyed by light userdata, so
  // the two sorts share one cache without clashing.
  lua_pushnumber(l, ObjectTable::SlotIndex(*object) + 1);
  // Making the box may run finalizers, and one of them may drop an asset's last handle.
  Handle<Object> handle(const_cast<Object*>(object));
  PushCached(l, *object, [&] {
    new (PushBox(l, BoxKind::Object, object->GetType(), sizeof handle)) auto(std::move(handle));
  });
}

void PushObject(lua_State* l, const PlainObject* object) {
  if (!object) return lua_pushnil(l);
  // The object must already be owned by a std::shared_ptr, or shared_from_this throws.
  std::shared_ptr<void> shared = const_cast<PlainObject*>(object)->shared_from_this();
  lua_pushlightuserdata(l, shared.get());
  PushCached(l, *object, [&] {
    new (PushBox(l, BoxKind::Plain, object->GetType(), sizeof shared)) auto(std::move(shared));
  });
}

Reflected& CheckSelf(lua_State* l, const Type& type) {
  Box* box = ToBoxOrSubclass(l, 1);
  if (!box) throw Failure("expect self, but get null");
  Reflected* object = box->HostObject();
  // The quick test settles the usual case. Anything else goes to CheckObject, which finds the
  // fitting error.
  return object && object->GetType().IsA(type) ? *object : CheckObject(l, 1, type);
}

Reflected& CheckObject(lua_State* l, int at, const Type& type) {
  // A wrong type has already thrown inside this call, so null leaves two cases to tell apart: nil
  // and a destroyed object.
  if (Reflected* object = CheckOptionalObject(l, at, type)) return *object;
  if (IsNil(l, at)) {
    throw Error(ErrorKind::NullReference, "arg {} is nil, not a {}", at, type.ShortName());
  }
  throw Error(ErrorKind::DestroyedObject, "arg {}: the {} has been destroyed", at,
              type.ShortName());
}

Reflected* CheckOptionalObject(lua_State* l, int at, const Type& type) {
  Box* box = ToBoxOrSubclass(l, at);
  if (Holds(box, type)) return box->HostObject();
  if (!IsNil(l, at)) ThrowWrongType(at, type);
  return nullptr;
}

bool IsObject(lua_State* l, int at, const Type& type) {
  // True for a destroyed object too, so a true result does not promise that there is an object to
  // use.
  return Holds(ToBoxOrSubclass(l, at), type);
}

void* PushInlineValue(lua_State* l, const Type& type, std::size_t size) {
  return PushBox(l, BoxKind::InlineValue, type, size);
}

void PushHeapValue(lua_State* l, const Type& type, std::shared_ptr<void> value) {
  new (PushBox(l, BoxKind::HeapValue, type, sizeof value)) auto(std::move(value));
}

void* ToValue(lua_State* l, int at, const Type& type) {
  Box* box = ToBox(l, at);
  // Types are compared by address and bases are not considered. A heap value that was finalized
  // has the right type but gives null, which CheckValue reports as a bad argument.
  if (!box || box->type != &type) return nullptr;
  return box->kind == BoxKind::InlineValue ? box->Payload() : box->Shared().get();
}

void* CheckValue(lua_State* l, int at, const Type& type) {
  if (void* value = ToValue(l, at, type)) return value;
  if (const char* word = MathTypeWord(type)) {
    throw Error(ErrorKind::Argument, "Invalid {} argument at {}", word, at);
  }
  ThrowWrongType(at, type);
}

const Type& CheckType(lua_State* l, int at) {
  if (const Type* type = ToType(l, at)) return *type;
  if (KindAt(l, at) != Kind::String) {
    throw Error(ErrorKind::Argument, "{} expect Type, got {}", at, luaL_typename(l, at));
  }
  const std::string_view name = *ToText(l, at);
  if (const Type* type = Type::Find(name)) return *type;
  throw Error(ErrorKind::NotFound, "{} expect Type, got string: no type is named \"{}\"", at, name);
}

bool IsType(lua_State* l, int at) { return ToType(l, at) != nullptr; }

void Convert<const Type*>::Push(lua_State* l, const Type* type) {
  type ? ConvertValue<TypeObject>::Push(l, {type}) : PushNil(l);
}

}  // namespace kv::script

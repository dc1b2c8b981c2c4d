// How each C++ type crosses to and from Lua.
#pragma once

#include <concepts>
#include <memory>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/unicode.h"
#include "script/stack.h"

namespace kv {

// As a member's last parameter it gathers all remaining arguments; given to a script function, its
// elements are passed one by one.
template <class T>
struct Rest : std::vector<T> {
  using std::vector<T>::vector;
  // Left implicit so that a plain vector can be given where a Rest is expected. It is taken by
  // value and moved on, so a temporary is not copied.
  Rest(std::vector<T> values) : std::vector<T>(std::move(values)) {}
};

}  // namespace kv

namespace kv::script {

// const is stripped first, so that a const host type qualifies just as the plain one does.
template <class T>
concept HostObject = std::derived_from<std::remove_const_t<T>, Reflected>;

// A value type: scripts hold a copy of it as userdata.
template <class T>
struct ConvertValue {
  static T Check(lua_State* l, int at) { return *static_cast<T*>(CheckValue(l, at, TypeOf<T>())); }
  static bool Matches(lua_State* l, int at) {
    // Any table passes, whatever is in it, so a match does not yet mean that Check will succeed.
    return ToValue(l, at, TypeOf<T>()) || KindAt(l, at) == Kind::Table;
  }
  static void Push(lua_State* l, const T& value) {
    // A value whose destructor does nothing can be built right inside the userdata, as nobody has
    // to destroy it. Any other, such as a struct with a string in it, goes behind a shared_ptr,
    // which runs the destructor when the last owner lets go.
    if constexpr (std::is_trivially_destructible_v<T>) {
      new (PushInlineValue(l, TypeOf<T>(), sizeof(T))) T(value);
    } else {
      PushHeapValue(l, TypeOf<T>(), std::make_shared<T>(value));
    }
  }
};

// Check reads the value at a position, Matches is the overload test for it, and Push pushes one.
template <class T>
struct Convert : ConvertValue<T> {};

// Picks the converter by the decayed type, which lets literals through: in Push(l, "abc") T is
// char[4], and const char[4] decays to const char*.
template <class T>
void Push(lua_State* l, const T& value) {
  Convert<std::decay_t<const T>>::Push(l, value);
}

// Relies on the order of Kind: Nil and whatever sorts below it count as nil here, besides the
// wanted kind itself.
inline bool IsNilOr(lua_State* l, int at, Kind kind) {
  const Kind found = KindAt(l, at);
  return found == kind || found <= Kind::Nil;
}

// bool is arithmetic too, but this full specialization wins over the constrained one that follows.
template <>
struct Convert<bool> {
  static bool Check(lua_State* l, int at) { return CheckBoolean(l, at); }
  static bool Matches(lua_State* l, int at) {
    return KindAt(l, at) == Kind::Boolean || KindAt(l, at) == Kind::Number;
  }
  static void Push(lua_State* l, bool value) { PushBoolean(l, value); }
};

// Numbers, characters and enumerations.
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Convert<T> {
  static T Check(lua_State* l, int at) {
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(CheckNumber(l, at));
    } else {
      // An enumeration insists on a real number, while for plain integers CheckInteger alone
      // decides what is acceptable. It is told the width in bits, so a four-byte type passes 32.
      if (std::is_enum_v<T> && !Matches(l, at)) ThrowBadArgument(l, at, "number");
      return static_cast<T>(CheckInteger(l, at, sizeof(T) * 8));
    }
  }
  static bool Matches(lua_State* l, int at) { return KindAt(l, at) == Kind::Number; }
  // Everything goes out as a double, which holds each integer exactly up to 2^53.
  static void Push(lua_State* l, T value) { PushNumber(l, static_cast<double>(value)); }
};

// Where absent and empty do not differ, whatever is no text reads as the empty one.
template <class T>
requires std::same_as<T, std::string> || std::same_as<T, std::string_view> ||
    std::same_as<T, const char*>
struct Convert<T> {
  static T Check(lua_State* l, int at) { return T(ToText(l, at).value_or("")); }
  static bool Matches(lua_State* l, int at) { return IsNilOr(l, at, Kind::String); }
  static void Push(lua_State* l, std::string_view value) { PushText(l, value); }
};

// UTF-16 on the C++ side, UTF-8 in Lua. The overload test is inherited, so nil matches here as
// well and reads as empty.
template <>
struct Convert<std::u16string> : Convert<std::string_view> {
  static std::u16string Check(lua_State* l, int at) { return ToUtf16(ToText(l, at).value_or("")); }
  static void Push(lua_State* l, std::u16string_view value) { PushText(l, ToUtf8(value)); }
};

template <class T>
requires std::same_as<T, Bytes> || std::same_as<T, ByteSpan>
struct Convert<T> : Convert<std::string_view> {
  static T Check(lua_State* l, int at) {
    const ByteSpan bytes = AsBytes(CheckBytes(l, at));
    // Bytes gets a copy of its own, but a ByteSpan only points at what CheckBytes found and must
    // not outlive the Lua value that owns it.
    return T(bytes.begin(), bytes.end());
  }
  static void Push(lua_State* l, ByteSpan value) { PushText(l, AsText(value)); }
};

template <class T>
struct Convert<std::optional<T>> {
  static std::optional<T> Check(lua_State* l, int at) {
    constexpr bool kIsText =
        std::convertible_to<T, std::string_view> || std::same_as<T, std::u16string>;
    // For text, whatever has no text reads as nullopt; the plain converter would turn it into ""
    // and the difference would be lost. For other types only nil gives nullopt, so a value of the
    // wrong kind still reaches the converter's own check.
    if (kIsText ? !ToText(l, at) : IsNil(l, at)) return std::nullopt;
    return Convert<T>::Check(l, at);
  }
  static bool Matches(lua_State* l, int at) { return IsNil(l, at) || Convert<T>::Matches(l, at); }
  static void Push(lua_State* l, const std::optional<T>& value) {
    value ? Convert<T>::Push(l, *value) : PushNil(l);
  }
};

template <>
struct Convert<std::nullptr_t> {
  static void Push(lua_State* l, std::nullptr_t) { PushNil(l); }
};

template <HostObject T>
struct Convert<T> {
  static void Push(lua_State* l, const T& object) { PushObject(l, &object); }
};

// Pointers and handles may be none: nil and a destroyed object both read as that.
template <HostObject T>
struct Convert<T*> {
  static T* Check(lua_State* l, int at) {
    return static_cast<T*>(CheckOptionalObject(l, at, T::kType));
  }
  static bool Matches(lua_State* l, int at) { return IsNil(l, at) || IsObject(l, at, T::kType); }
  static void Push(lua_State* l, const T* object) { PushObject(l, object); }
};

template <class T>
struct Convert<Handle<T>> : Convert<T*> {
  static Handle<T> Check(lua_State* l, int at) { return Convert<T*>::Check(l, at); }
  static void Push(lua_State* l, const Handle<T>& object) { PushObject(l, object.Get()); }
};

template <std::derived_from<PlainObject> T>
struct Convert<std::shared_ptr<T>> : Convert<T*> {
  static std::shared_ptr<T> Check(lua_State* l, int at) {
    T* object = Convert<T*>::Check(l, at);
    // Goes through shared_from_this so that the result joins the object's existing owners. A
    // shared_ptr made from the raw pointer would start a second count and delete the object twice.
    return object ? std::static_pointer_cast<T>(object->shared_from_this()) : nullptr;
  }
  static void Push(lua_State* l, const std::shared_ptr<T>& object) { PushObject(l, object.get()); }
};

template <>
struct Convert<const Type*> {
  static const Type* Check(lua_State* l, int at) {
    return IsNil(l, at) ? nullptr : &CheckType(l, at);
  }
  static bool Matches(lua_State* l, int at) { return IsNil(l, at) || IsType(l, at); }
  static void Push(lua_State* l, const Type* type);
};

// What a script holds for a host type.
struct TypeObject {
  const Type* type = &Reflected::kType;
  static const Type kType;
};

// Arrays cross as tables from 1, and are copied.
template <class T>
struct ConvertArray {
  static std::vector<T> Check(lua_State* l, int at) {
    std::vector<T> elements;
    // Nil reads as an array of length 0. Otherwise each element is pushed, converted at the top
    // and popped again, so the stack does not grow with the length.
    const int length = IsNil(l, at) ? 0 : CheckArray(l, at);
    for (int i = 1; i <= length; ++i) {
      PushElement(l, at, i);
      elements.push_back(Convert<T>::Check(l, Top(l)));
      Pop(l);
    }
    return elements;
  }
  static bool Matches(lua_State* l, int at) { return IsNilOr(l, at, Kind::Table); }
  static void Push(lua_State* l, const auto& elements) {
    PushNewTable(l, elements.size());
    int index = 0;
    for (const T& element : elements) {
      Convert<T>::Push(l, element);
      SetElement(l, ++index);
    }
  }
};

// Byte buffers cross as strings, so vectors of std::uint8_t are kept out of the table form.
template <class T>
requires(!std::same_as<T, std::uint8_t>) struct Convert<std::vector<T>> : ConvertArray<T> {
};

template <class T>
requires(!std::same_as<T, const std::uint8_t>) struct Convert<std::span<T>>
    : ConvertArray<std::remove_const_t<T>> {
};

template <class T>
struct Convert<Rest<T>> {
  static Rest<T> Check(lua_State* l, int at) {
    Rest<T> values;
    // Takes everything from the given position to the top: with at = 3 and five values on the
    // stack, it reads 3, 4 and 5. When at is already past the top, the result is empty.
    for (const int top = Top(l); at <= top; ++at) values.push_back(Convert<T>::Check(l, at));
    return values;
  }
  static void Push(lua_State* l, const Rest<T>& values) {
    // The values land on the stack one by one instead of in a table, and Lua does not grow its
    // stack by itself for pushes from C++, so room must be made first.
    Reserve(l, values.size());
    for (const T& value : values) Convert<T>::Push(l, value);
  }
};

// For a struct that crosses as a table of named fields, and is copied.
struct ConvertRecord {
  // Unlike arrays and maps, a record does not accept nil.
  static bool Matches(lua_State* l, int at) { return KindAt(l, at) == Kind::Table; }

  // A field that the table lacks keeps its value.
  template <class T>
  static void ReadField(lua_State* l, int at, std::string_view name, T& field) {
    CheckArray(l, at);
    PushField(l, at, name);
    if (!IsNil(l, Top(l))) field = Convert<T>::Check(l, Top(l));
    Pop(l);
  }
  // Into the table on top of the stack.
  template <class T>
  static void WriteField(lua_State* l, std::string_view name, const T& field) {
    // Key first, then value: SetEntry expects the pair in this order above the table.
    PushText(l, name);
    Convert<T>::Push(l, field);
    SetEntry(l);
  }
};

// Maps cross as tables too, and are copied.
template <class Map>
requires requires { typename Map::mapped_type; }
struct Convert<Map> {
  using Key = Convert<typename Map::key_type>;
  using Mapped = Convert<typename Map::mapped_type>;

  static Map Check(lua_State* l, int at) {
    Map map;
    if (IsNil(l, at)) return map;
    CheckArray(l, at);
    // The pushed nil starts the walk. Each round reads the key at Top - 1 and the value at Top,
    // then drops both. The position must count from the bottom of the stack, since a negative one
    // would shift as the keys are pushed.
    for (PushNil(l); NextEntry(l, at); Pop(l, 2)) {
      // If two Lua keys convert to the same C++ key, emplace keeps the one met first, and Lua does
      // not define the order of the walk.
      map.emplace(Key::Check(l, Top(l) - 1), Mapped::Check(l, Top(l)));
    }
    return map;
  }
  static bool Matches(lua_State* l, int at) { return IsNilOr(l, at, Kind::Table); }
  static void Push(lua_State* l, const Map& map) {
    PushNewTable(l, 0);
    for (const auto& [key, value] : map) {
      Key::Push(l, key);
      Mapped::Push(l, value);
      SetEntry(l);
    }
  }
};

}  // namespace kv::script

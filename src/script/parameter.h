// What a C++ parameter type means to a script.
//
//   T, const T&         a value
//   SceneObject&        a host object that must be there: nil or a destroyed one is an error
//   SceneObject*        a host object or none; likewise Handle<T> and std::shared_ptr<T>
//   const Type&         a host type; const Type* allows nil
//   float&              out: holds a position but is not read, and comes back as a further result
//   float*              ref: read, and comes back in the same way
//   Rest<T>             all remaining arguments
#pragma once

#include <type_traits>
#include <utility>

#include "script/convert.h"

namespace kv::script {

// `Script.Out`, which scripts may pass in place of nil for an out parameter.
struct OutPlaceholder {};

struct InputOnly {
  static int PushResult(lua_State*) { return 0; }
};

template <class P>
struct Parameter : InputOnly {
  using Value = std::remove_cvref_t<P>;
  Parameter(lua_State* l, int at) : value(Convert<Value>::Check(l, at)) {}
  static bool Matches(lua_State* l, int at) { return Convert<Value>::Matches(l, at); }
  Value&& Get() { return std::move(value); }
  Value value;
};

template <HostObject T>
struct Parameter<T&> : InputOnly {
  Parameter(lua_State* l, int at) : object(static_cast<T&>(CheckObject(l, at, T::kType))) {}
  static bool Matches(lua_State* l, int at) { return Convert<T*>::Matches(l, at); }
  T& Get() { return object; }
  T& object;
};

template <>
struct Parameter<const Type&> : InputOnly {
  Parameter(lua_State* l, int at) : type(CheckType(l, at)) {}
  static bool Matches(lua_State* l, int at) { return Convert<const Type*>::Matches(l, at); }
  const Type& Get() { return type; }
  const Type& type;
};

template <class T>
concept Writable = !std::is_const_v<T> && !HostObject<T>;

template <Writable T>
struct Parameter<T&> {
  Parameter(lua_State*, int) {}
  static bool Matches(lua_State* l, int at) {
    return IsNil(l, at) || ToValue(l, at, TypeOf<OutPlaceholder>());
  }
  T& Get() { return value; }
  int PushResult(lua_State* l) const {
    Push(l, value);
    return 1;
  }
  T value{};
};

template <Writable T>
struct Parameter<T*> : Parameter<T&> {
  Parameter(lua_State* l, int at) : Parameter<T&>(l, at) { this->value = Convert<T>::Check(l, at); }
  static bool Matches(lua_State* l, int at) { return Convert<T>::Matches(l, at); }
  T* Get() { return &this->value; }
};

}  // namespace kv::script

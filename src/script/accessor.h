// The getter and setter wrappers of bound fields and properties.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "script/wrapper.h"

namespace kv::script {

template <class T>
inline constexpr bool kIsCallback = false;
template <class Signature>
inline constexpr bool kIsCallback<Callback<Signature>> = true;

template <auto kAccessor>
inline constexpr bool kIsStaticField = std::is_pointer_v<decltype(kAccessor)>&&
    std::is_object_v<std::remove_pointer_t<decltype(kAccessor)>>;

template <auto kAccessor>
inline constexpr bool kIsField =
    kIsStaticField<kAccessor> || std::is_member_object_pointer_v<decltype(kAccessor)>;

template <class... Ps>
std::string LastParameterWord(TypeList<Ps...>, const Catalogue& catalogue) {
  std::string word;
  ((word = ParameterWord<Ps>(catalogue)), ...);
  return word;
}

// A field, or a getter with or without a setter; either may be nullptr. Self is void for a static
// member. A callback member is write-only, and its getter serves "+=" and "-=".
template <class Self, auto kGet, auto kSet>
class Accessor {
  static constexpr bool kHasGet = !std::is_null_pointer_v<decltype(kGet)>;
  static constexpr bool kHasSet = !std::is_null_pointer_v<decltype(kSet)>;

  static decltype(auto) Current([[maybe_unused]] lua_State* l) {
    if constexpr (kIsStaticField<kGet>) {
      return *kGet;
    } else if constexpr (std::is_void_v<Self>) {
      return kGet();
    } else {
      return std::invoke(kGet, SelfOf<Self>(l));
    }
  }

  static int Get(lua_State* l) {
    Push(l, Current(l));
    return 1;
  }

  static int SetField(lua_State* l) {
    auto& field = Current(l);
    field = Convert<std::remove_reference_t<decltype(field)>>::Check(l, 2);
    return 0;
  }

  static int SetCallback(lua_State* l) {
    auto callback = Current(l);
    decltype(callback) given;
    switch (LuaDelegation::checkDelegate(l, 2, given)) {
      case CallbackOperation::Set: callback = given; break;
      case CallbackOperation::Add: callback += given; break;
      case CallbackOperation::Remove: callback -= given; break;
    }
    if constexpr (!kHasSet) {
      Current(l) = callback;
    } else if constexpr (std::is_void_v<Self>) {
      kSet(callback);
    } else {
      std::invoke(kSet, SelfOf<Self>(l), callback);
    }
    return 0;
  }

  static constexpr bool IsCallback() {
    if constexpr (kHasGet) {
      return kIsCallback<std::remove_cvref_t<decltype(Current(nullptr))>>;
    } else {
      return false;
    }
  }

  // A field that is not constant, or a callback that its getter hands out for changing.
  static constexpr bool IsAssignable() {
    if constexpr (kIsField<kGet> || IsCallback()) {
      using Value = decltype(Current(nullptr));
      return std::is_lvalue_reference_v<Value> && !std::is_const_v<std::remove_reference_t<Value>>;
    } else {
      return false;
    }
  }

 public:
  // The type of the value, as the script API names it.
  static void Describe(const Catalogue& catalogue, std::vector<std::string>& lines) {
    if constexpr (IsCallback()) {
      lines.push_back("function");
    } else if constexpr (kHasGet) {
      lines.push_back(ValueWord<decltype(Current(nullptr))>(catalogue));
    } else {
      lines.push_back(LastParameterWord(decltype(ParametersOf(kSet))(), catalogue));
    }
  }

  static constexpr CFunction Getter() {
    if constexpr (kHasGet && !IsCallback()) {
      return &Checked<&Get>;
    } else {
      return nullptr;
    }
  }

  static constexpr CFunction Setter() {
    if constexpr (IsCallback() && (kHasSet || IsAssignable())) {
      return &Checked<&SetCallback>;
    } else if constexpr (kHasSet) {
      return &Checked<&Wrapper<Self, 2, kSet>::Call>;
    } else if constexpr (IsAssignable()) {
      return &Checked<&SetField>;
    } else {
      return nullptr;
    }
  }
};

}  // namespace kv::script

// The words in which the script API names what members take and give, following parameter.h:
// number, integer, boolean, string, function, table, any, type, a registered type's Lua name,
// "list of" and "table of" for what crosses as tables, "or nil", "out" and "ref".
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/callback.h"
#include "script/catalogue.h"
#include "script/parameter.h"
#include "script/script_function.h"
#include "script/script_value.h"

namespace kv::script {

// The primary template has no Type, so the requires test in ValueWord holds for vectors and spans
// alone, and other types move on to the next branch.
template <class T>
struct ElementOf {};
template <class T, class A>
struct ElementOf<std::vector<T, A>> {
  using Type = T;
};
template <class T, std::size_t kSize>
struct ElementOf<std::span<T, kSize>> {
  using Type = std::remove_const_t<T>;
};

// Left empty for the same kind of test: raw pointers, Handle and shared_ptr yield a Type, so a
// pointer that reaches that branch of ValueWord gets the name of what it points to.
template <class T>
struct Pointee {};
template <class T>
struct Pointee<T*> {
  using Type = T;
};
template <class T>
struct Pointee<Handle<T>> {
  using Type = T;
};
template <class T>
struct Pointee<std::shared_ptr<T>> {
  using Type = T;
};

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsRest = false;
template <class T>
inline constexpr bool kIsRest<Rest<T>> = true;
template <class T>
inline constexpr bool kIsCallbackType = false;
template <class Signature>
inline constexpr bool kIsCallbackType<Callback<Signature>> = true;

template <class T>
std::string NameWord(const Catalogue& catalogue) {
  using V = std::remove_cv_t<T>;
  // A described type passes the name in its kType beside its key; any other type passes what
  // ValueTypeName gives.
  if constexpr (Described<V>) {
    return catalogue.NameOf(KeyOf<V>(), V::kType.Name());
  } else {
    return catalogue.NameOf(KeyOf<V>(), ValueTypeName<V>());
  }
}

// Takes the first branch that fits, so their order matters. bool stands before the integers
// because it is an integral type too; const char* is caught as a string and const Type* as a type
// before the general pointer branch could name their pointee. Wrapping types call it again for
// their parts: std::optional<std::vector<int>> gives "list of integer or nil", and
// std::map<std::string, float> gives "table of string to number".
template <class T>
// NOLINTBEGIN(bugprone-branch-clone): each branch stands for other types, however alike they read
std::string ValueWord(const Catalogue& catalogue) {
  using V = std::remove_cvref_t<T>;
  if constexpr (std::is_void_v<V>) {
    return "";
  } else if constexpr (std::same_as<V, bool>) {
    return "boolean";
  } else if constexpr (std::is_floating_point_v<V>) {
    return "number";
  } else if constexpr (std::is_integral_v<V>) {
    return "integer";
  } else if constexpr (std::is_enum_v<V>) {
    return NameWord<V>(catalogue);
  } else if constexpr (std::same_as<V, std::nullptr_t>) {
    return "nil";
  } else if constexpr (std::convertible_to<V, std::string_view> || std::same_as<V, Bytes> ||
                       std::same_as<V, ByteSpan> || std::same_as<V, std::u16string> ||
                       std::same_as<V, std::u16string_view>) {
    return "string";
  } else if constexpr (std::same_as<V, const Type*> || std::same_as<V, Type>) {
    return "type";
  } else if constexpr (std::same_as<V, ScriptFunction> || kIsCallbackType<V>) {
    return "function";
  } else if constexpr (std::same_as<V, ScriptTable>) {
    return "table";
  } else if constexpr (std::same_as<V, ScriptValue>) {
    return "any";
  } else if constexpr (kIsOptional<V>) {
    return ValueWord<typename V::value_type>(catalogue) + " or nil";
  } else if constexpr (kIsRest<V>) {
    return ValueWord<typename V::value_type>(catalogue) + "...";
  } else if constexpr (requires { typename ElementOf<V>::Type; }) {
    return "list of " + ValueWord<typename ElementOf<V>::Type>(catalogue);
  } else if constexpr (requires { typename V::mapped_type; }) {
    return "table of " + ValueWord<typename V::key_type>(catalogue) + " to " +
           ValueWord<typename V::mapped_type>(catalogue);
  } else if constexpr (std::derived_from<Convert<V>, ConvertRecord>) {
    // A type whose Convert is a ConvertRecord reads as a plain table; further down it would get a
    // name from the catalogue instead.
    return "table";
  } else if constexpr (requires { typename Pointee<V>::Type; }) {
    return NameWord<typename Pointee<V>::Type>(catalogue);
  } else {
    return NameWord<V>(catalogue);
  }
}
// NOLINTEND(bugprone-branch-clone)

template <class P>
std::string ParameterWord(const Catalogue& catalogue) {
  using V = std::remove_cvref_t<P>;
  // These tests look at P itself, since V has already lost the reference and const that tell an
  // output from an input.
  if constexpr (std::same_as<P, const Type&>) {
    return "type";
  } else if constexpr (std::is_lvalue_reference_v<P> && Writable<std::remove_reference_t<P>>) {
    // With int Writable, int& reads "out integer" and int* reads "ref integer"; where the target
    // is not Writable, the parameter is named like a plain input.
    return "out " + ValueWord<V>(catalogue);
  } else if constexpr (std::is_pointer_v<P> && Writable<std::remove_pointer_t<P>>) {
    return "ref " + ValueWord<std::remove_pointer_t<P>>(catalogue);
  } else {
    return ValueWord<V>(catalogue);
  }
}

// "(integer, string) -> boolean"; without the arrow when nothing is given back.
template <class R, class... Ps>
std::string CallWords(const Catalogue& catalogue, bool withResult) {
  // The comma fold runs from left to right, and the separator stays empty until the first word is
  // written: two parameters give "(integer, string)", none give "()".
  std::string line = "(";
  std::string_view separator;
  ((line += separator, line += ParameterWord<Ps>(catalogue), separator = ", "), ...);
  line += ')';
  // void is left out at compile time, because its word is empty and the arrow would point at
  // nothing. Overloads::Describe passes withResult as false for constructors.
  if constexpr (!std::is_void_v<R>) {
    if (withResult) line += " -> " + ValueWord<R>(catalogue);
  }
  return line;
}

}  // namespace kv::script

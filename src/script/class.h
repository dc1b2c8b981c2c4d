// The vocabulary of bindings: a type is registered as a list of its members.
//
//   script::Class<Door, Behaviour>(l, "Door")
//       .Method<&Door::Open>("Open")
//       .Method<Select<int>(&Door::Lock), Select<std::string_view>(&Door::Lock)>("Lock")
//       .Static<&Door::Nearest>("Nearest")
//       .Property<&Door::Width, &Door::SetWidth>("width")
//       .Property<&Door::onOpened>("onOpened");
//
// Wherever a member pointer can stand, so can a function or a captureless lambda; for an instance
// member it takes the object first. parameter.h tells how parameter types are read.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "script/accessor.h"
#include "script/script_value.h"
#include "script/type_tables.h"

namespace kv::script {

// Picks one of a function's overloads by its parameter types.
template <class... Ps>
struct Selector {
  template <class R>
  constexpr auto operator()(R (*function)(Ps...)) const {
    return function;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*function)(Ps...)) const {
    return function;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*function)(Ps...) const) const {
    return function;
  }
};
template <class... Ps>
inline constexpr Selector<Ps...> Select;

// A constructor as a function, for Class::Constructor.
template <class T, class... Ps>
auto New(Ps... arguments) {
  if constexpr (std::derived_from<T, Object>) {
    return MakeCounted<T>(std::forward<Ps>(arguments)...);
  } else if constexpr (std::derived_from<T, PlainObject>) {
    return std::make_shared<T>(std::forward<Ps>(arguments)...);
  } else {
    return T(std::forward<Ps>(arguments)...);
  }
}

// T is an Object, a PlainObject, a value type, or an empty class that only has static members.
template <class T, class Base = void>
class Class {
  using Table = TypeTables::Table;
  static constexpr bool kIsValue =
      !HostObject<T> && !std::is_empty_v<T> && std::is_default_constructible_v<T>;

 public:
  Class(lua_State* l, std::string_view luaName)
      : tables_(l, luaName, TypeOf<T>(), BaseType(), std::is_trivially_destructible_v<T>) {
    if constexpr (kIsValue) Constructor<>();
  }

  // Each function makes one T. A value type also gives its default when called without arguments.
  template <auto... kFunctions>
  Class& Constructor() {
    if constexpr (kIsValue) {
      tables_.SetConstructor(kEntry<Choice::Constructor, void, 2, &New<T>, kFunctions...>);
    } else {
      tables_.SetConstructor(kEntry<Choice::Constructor, void, 2, kFunctions...>);
    }
    return *this;
  }

  template <auto... kOverloads>
  Class& Method(const char* name) {
    return Add(Table::Instance, name, kEntry<Choice::Method, T, 2, kOverloads...>);
  }

  template <auto... kOverloads>
  Class& Static(const char* name) {
    return Add(Table::Static, name, kEntry<Choice::Method, void, 1, kOverloads...>);
  }

  // Named "op_Addition", "op_Equality" and so on; the functions take both operands.
  template <auto... kOverloads>
  Class& Operator(const char* name) {
    return Add(Table::Instance, name, kEntry<Choice::Method, void, 1, kOverloads...>);
  }

  // The two halves of an indexer, whose overloads are told apart by the key alone.
  template <auto... kOverloads>
  Class& GetItem() {
    return Add(Table::Instance, "getItem", kEntry<Choice::Indexer, T, 2, kOverloads...>);
  }
  template <auto... kOverloads>
  Class& SetItem() {
    return Add(Table::Instance, "setItem", kEntry<Choice::Indexer, T, 2, kOverloads...>);
  }

  // A field, or a getter and a setter of which one may be missing (nullptr for the getter).
  template <auto kGet, auto kSet = nullptr>
  Class& Property(const char* name) {
    return Add<Accessor<T, kGet, kSet>>(Table::Instance, name);
  }
  template <auto kGet, auto kSet = nullptr>
  Class& StaticProperty(const char* name) {
    return Add<Accessor<void, kGet, kSet>>(Table::Static, name);
  }

 private:
  template <Choice kChoice, class Self, int kFirst, auto... kFunctions>
  static constexpr CFunction kEntry =
      &Checked<&Overloads<kChoice, Wrapper<Self, kFirst, kFunctions>...>::Call>;

  static const Type* BaseType() {
    if constexpr (std::is_void_v<Base>) {
      return nullptr;
    } else {
      static_assert(std::derived_from<T, Base>);
      return &TypeOf<Base>();
    }
  }

  Class& Add(Table table, const char* name, CFunction function) {
    tables_.AddFunction(table, name, function);
    return *this;
  }
  template <class Access>
  Class& Add(Table table, const char* name) {
    tables_.AddProperty(table, name, Access::Getter(), Access::Setter());
    return *this;
  }

  TypeTables tables_;
};

// Registers an enumeration as a table of named integers.
template <class E>
void Enum(lua_State* l, std::string_view luaName,
          std::initializer_list<std::pair<std::string_view, E>> values) {
  OpenTable(l, luaName);
  for (const auto& [name, value] : values) {
    Push(l, name);
    Push(l, value);
    SetEntry(l);
  }
  Pop(l);
}

}  // namespace kv::script

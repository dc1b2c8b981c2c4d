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

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "script/accessor.h"
#include "script/catalogue.h"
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
    if (Catalogue* catalogue = Catalogue::Current()) {
      const void* baseKey = nullptr;
      if constexpr (!std::is_void_v<Base>) baseKey = KeyOf<Base>();
      catalogue->BeginType(luaName,
                           kIsValue ? Catalogue::TypeKind::Value : Catalogue::TypeKind::Class,
                           KeyOf<T>(), baseKey);
    }
    if constexpr (kIsValue) Constructor<>();
  }

  // Each function makes one T. A value type also gives its default when called without arguments.
  template <auto... kFunctions>
  Class& Constructor() {
    if constexpr (kIsValue) {
      tables_.SetConstructor(kEntry<Choice::Constructor, void, 2, &New<T>, kFunctions...>);
      Record(Kind::Constructor, "__call",
             kDescribe<Choice::Constructor, void, 2, &New<T>, kFunctions...>);
    } else {
      tables_.SetConstructor(kEntry<Choice::Constructor, void, 2, kFunctions...>);
      Record(Kind::Constructor, "__call", kDescribe<Choice::Constructor, void, 2, kFunctions...>);
    }
    return *this;
  }

  template <auto... kOverloads>
  Class& Method(const char* name) {
    return Add<Choice::Method, T, 2, kOverloads...>(Kind::Method, name);
  }

  template <auto... kOverloads>
  Class& Static(const char* name) {
    return Add<Choice::Method, void, 1, kOverloads...>(Kind::Static, name);
  }

  // Named "op_Addition", "op_Equality" and so on; the functions take both operands.
  template <auto... kOverloads>
  Class& Operator(const char* name) {
    return Add<Choice::Method, void, 1, kOverloads...>(Kind::Operator, name);
  }

  // The two halves of an indexer, whose overloads are told apart by the key alone.
  template <auto... kOverloads>
  Class& GetItem() {
    return Add<Choice::Indexer, T, 2, kOverloads...>(Kind::Method, "getItem");
  }
  template <auto... kOverloads>
  Class& SetItem() {
    return Add<Choice::Indexer, T, 2, kOverloads...>(Kind::Method, "setItem");
  }

  // A field, or a getter and a setter of which one may be missing (nullptr for the getter).
  template <auto kGet, auto kSet = nullptr>
  Class& Property(const char* name) {
    return Add<Accessor<T, kGet, kSet>>(Kind::Property, name);
  }
  template <auto kGet, auto kSet = nullptr>
  Class& StaticProperty(const char* name) {
    return Add<Accessor<void, kGet, kSet>>(Kind::StaticProperty, name);
  }

 private:
  using Kind = Catalogue::MemberKind;

  template <Choice kChoice, class Self, int kFirst, auto... kFunctions>
  using OverloadsOf = Overloads<kChoice, Wrapper<Self, kFirst, kFunctions>...>;
  template <Choice kChoice, class Self, int kFirst, auto... kFunctions>
  static constexpr CFunction kEntry =
      &Checked<&OverloadsOf<kChoice, Self, kFirst, kFunctions...>::Call>;
  template <Choice kChoice, class Self, int kFirst, auto... kFunctions>
  static constexpr Describer kDescribe =
      &OverloadsOf<kChoice, Self, kFirst, kFunctions...>::Describe;

  static const Type* BaseType() {
    if constexpr (std::is_void_v<Base>) {
      return nullptr;
    } else {
      static_assert(std::derived_from<T, Base>);
      return &TypeOf<Base>();
    }
  }

  template <Choice kChoice, class Self, int kFirst, auto... kFunctions>
  Class& Add(Kind kind, const char* name) {
    tables_.AddFunction(kind == Kind::Static ? Table::Static : Table::Instance, name,
                        kEntry<kChoice, Self, kFirst, kFunctions...>);
    Record(kind, name, kDescribe<kChoice, Self, kFirst, kFunctions...>);
    return *this;
  }
  template <class Access>
  Class& Add(Kind kind, const char* name) {
    constexpr CFunction kGetter = Access::Getter();
    constexpr CFunction kSetter = Access::Setter();
    tables_.AddProperty(kind == Kind::Property ? Table::Instance : Table::Static, name, kGetter,
                        kSetter);
    Record(kind, name, &Access::Describe, kGetter != nullptr, kSetter != nullptr);
    return *this;
  }
  static void Record(Kind kind, const char* name, Describer describe, bool read = false,
                     bool write = false) {
    if (Catalogue* catalogue = Catalogue::Current()) {
      catalogue->AddMember({kind, name, describe, read, write});
    }
  }

  TypeTables tables_;
};

// Registers an enumeration as a table of named integers.
template <class E>
void Enum(lua_State* l, std::string_view luaName,
          std::initializer_list<std::pair<std::string_view, E>> values) {
  Catalogue* catalogue = Catalogue::Current();
  if (catalogue)
    catalogue->BeginType(luaName, Catalogue::TypeKind::Enumeration, KeyOf<E>(), nullptr);
  OpenTable(l, luaName);
  for (const auto& [name, value] : values) {
    Push(l, name);
    Push(l, value);
    SetEntry(l);
    if (catalogue) catalogue->AddValue(name, static_cast<std::int64_t>(value));
  }
  Pop(l);
}

}  // namespace kv::script

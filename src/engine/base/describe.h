// Builds a class's descriptor, in the class's source file.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/stored.h"
#include "engine/base/type.h"

namespace kv {

// const Type Spinner::kType = Describe<Spinner>("Spinner")
//                                 .Needs<MeshRenderer>()
//                                 .Field<&Spinner::speed_>("speed")
//                                 .Message<&Spinner::Reverse>("Reverse");
template <class T>
class Describe {
 public:
  // The name is the one that scripts and scene files use.
  explicit Describe(std::string_view name) : info_{.name = name} {
    if constexpr (std::derived_from<T, Reflected>) {
      info_.base = &T::Base::kType;
      if constexpr (std::is_default_constructible_v<T>) {
        info_.factory = []() -> std::unique_ptr<Reflected> { return std::make_unique<T>(); };
      }
    }
  }

  template <auto Member>
  Describe&& Field(std::string_view name) && {
    info_.fields.push_back({name, &Load<Member>, &Copy<Member>});
    return std::move(*this);
  }

  // A member that SceneObject::SendMessage calls by that name. It takes the message's text as a
  // `const std::string&`, or nothing, or the message's object as a `const C&` of a Reflected class.
  template <auto Member>
  Describe&& Message(std::string_view name) && {
    info_.messages.push_back({name, &Deliver<Member>});
    return std::move(*this);
  }

  template <class Component>
  Describe&& Needs() && {
    info_.needs.push_back(&Component::kType);
    return std::move(*this);
  }

  operator Type() && { return {std::move(info_)}; }

 private:
  static T& Owner(const void* address) {
    using Root = std::conditional_t<std::derived_from<T, Reflected>, Reflected, T>;
    return *static_cast<T*>(static_cast<Root*>(const_cast<void*>(address)));
  }

  template <auto Member>
  static void Load(void* owner, const Json& value, const Linker& linker) {
    LoadValue(Owner(owner).*Member, value, linker);
  }

  template <auto Member>
  static void Copy(const void* from, void* to, const Relinker& relinker) {
    CopyValue(Owner(from).*Member, Owner(to).*Member, relinker);
  }

  template <class R, class C, class A>
  static A ArgumentOf(R (C::*)(A));

  template <auto Member>
  static void Deliver(void* owner, const std::string& text, const Reflected* object) {
    if constexpr (std::is_invocable_v<decltype(Member), T&, const std::string&>) {
      (Owner(owner).*Member)(text);
    } else if constexpr (std::is_invocable_v<decltype(Member), T&>) {
      (Owner(owner).*Member)();
    } else {
      using Argument = std::remove_cvref_t<decltype(ArgumentOf(Member))>;
      static_assert(std::derived_from<Argument, Reflected>,
                    "a message member takes a text, nothing, or a const reference to an object");
      const Argument* given = As<Argument>(const_cast<Reflected*>(object));
      if (!given)
        throw Error(ErrorKind::Argument, "this message takes a {}", Argument::kType.ShortName());
      (Owner(owner).*Member)(*given);
    }
  }

  TypeInfo info_;
};

}  // namespace kv

// The Lua functions that stand for bound members, deduced from member pointers.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "script/lua_delegation.h"
#include "script/parameter.h"
#include "script/type_words.h"

namespace kv::script {

using CFunction = int (*)(lua_State*);

// The call checker: runs a wrapper and, once every C++ frame of it is gone, raises what it threw.
int RunChecked(lua_State* l, CFunction wrapper);

template <CFunction kWrapper>
int Checked(lua_State* l) {
  return RunChecked(l, kWrapper);
}

template <class... Ts>
struct TypeList {};

// The parameters of a function or a lambda; a member function's object counts as the first.
template <class R, class... Ps>
TypeList<Ps...> ParametersOf(R (*)(Ps...));
template <class R, class C, class... Ps>
TypeList<C&, Ps...> ParametersOf(R (C::*)(Ps...));
template <class R, class C, class... Ps>
TypeList<C&, Ps...> ParametersOf(R (C::*)(Ps...) const);
// The test stands among the template's parameters, so that a function pointer fails it before the
// return type is formed: otherwise that type would ask for this very overload again.
template <class Lambda, std::enable_if_t<std::is_class_v<Lambda>, int> = 0>
auto ParametersOf(Lambda lambda) -> decltype(ParametersOf(+lambda));

template <class Self, class First, class... Ps>
requires(!std::is_void_v<Self>) TypeList<Ps...> WithoutSelf(TypeList<First, Ps...>);
template <std::same_as<void> Self, class... Ps>
TypeList<Ps...> WithoutSelf(TypeList<Ps...>);

// The object at position 1. A value type is given in place, so that changes reach the script.
template <class T>
T& SelfOf(lua_State* l) {
  if constexpr (HostObject<T>) {
    return static_cast<T&>(CheckSelf(l, T::kType));
  } else {
    return *static_cast<T*>(CheckValue(l, 1, TypeOf<T>()));
  }
}

// One candidate of an overloaded name.
struct Overload {
  int count;                    // values on the stack
  bool (*matches)(lua_State*);  // null when the count alone decides
  CFunction call;
};
int CallOverload(lua_State* l, std::span<const Overload> candidates, const char* failure);

// Calls kFunction with arguments from position kFirst on, and on the object at 1 unless Self is
// void. Gives the return value, then the out and ref parameters.
template <class Self, int kFirst, auto kFunction,
          class List = decltype(WithoutSelf<Self>(ParametersOf(kFunction)))>
struct Wrapper;

template <class Self, int kFirst, auto kFunction, class... Ps>
struct Wrapper<Self, kFirst, kFunction, TypeList<Ps...>> {
  static constexpr int kCount = kFirst - 1 + static_cast<int>(sizeof...(Ps));

  static bool Matches([[maybe_unused]] lua_State* l) {
    [[maybe_unused]] int at = kFirst;
    return (Parameter<Ps>::Matches(l, at++) && ...);
  }

  static bool MatchesKey(lua_State* l) {
    return []<class Key, class... Others>(lua_State* state, TypeList<Key, Others...>) {
      return Parameter<Key>::Matches(state, kFirst);
    }(l, TypeList<Ps...>());
  }

  static std::string Describe(const Catalogue& catalogue, bool withResult) {
    if constexpr (std::is_void_v<Self>) {
      return CallWords<Result<>, Ps...>(catalogue, withResult);
    } else {
      return CallWords<Result<Self&>, Ps...>(catalogue, withResult);
    }
  }

  static int Call(lua_State* l) {
    constexpr auto kIndices = std::index_sequence_for<Ps...>();
    if constexpr (std::is_void_v<Self>) {
      return Call(l, kIndices);
    } else if constexpr (HostObject<Self> || std::is_void_v<Result<Self&>>) {
      return Call(l, kIndices, SelfOf<Self>(l));
    } else {
      Self copy = SelfOf<Self>(l);  // a method with a result writes nothing back
      return Call(l, kIndices, copy);
    }
  }

 private:
  template <class... Owner>
  using Result = std::invoke_result_t<decltype(kFunction), Owner..., Ps...>;

  template <std::size_t kIndex, class P>
  struct Slot {
    explicit Slot(lua_State* l) : parameter(l, kFirst + static_cast<int>(kIndex)) {}
    Parameter<P> parameter;
  };

  template <std::size_t... kIndex, class... Owner>
  static int Call(lua_State* l, std::index_sequence<kIndex...>, Owner&... self) {
    // Base classes are made in order, so the arguments are read from left to right.
    struct Arguments : Slot<kIndex, Ps>... {
      explicit Arguments([[maybe_unused]] lua_State* state) : Slot<kIndex, Ps>(state)... {}
    };
    [[maybe_unused]] Arguments arguments(l);

    const auto invoke = [&]() -> decltype(auto) {
      return std::invoke(kFunction, self...,
                         static_cast<Slot<kIndex, Ps>&>(arguments).parameter.Get()...);
    };
    int results = 0;
    if constexpr (std::is_void_v<Result<Owner&...>>) {
      invoke();
    } else {
      Push(l, invoke());
      results = 1;
    }
    ((results += static_cast<Slot<kIndex, Ps>&>(arguments).parameter.PushResult(l)), ...);
    return results;
  }
};

enum class Choice { Method, Indexer, Constructor };

// One name with all its overloads. Those that share an argument count are tried in the order given.
template <Choice kChoice, class... Wrappers>
class Overloads {
 public:
  static int Call(lua_State* l) {
    if constexpr (sizeof...(Wrappers) == 1) {
      return (Wrappers::Call(l), ...);
    } else {
      static constexpr Overload kCandidates[] = {
          {Wrappers::kCount, TestOf<Wrappers>(), &Wrappers::Call}...};
      return CallOverload(l, kCandidates,
                          kChoice == Choice::Constructor ? "New object failed."
                                                         : "No matched override function to call");
    }
  }

  static void Describe(const Catalogue& catalogue, std::vector<std::string>& lines) {
    (lines.push_back(Wrappers::Describe(catalogue, kChoice != Choice::Constructor)), ...);
  }

 private:
  template <class Candidate>
  static constexpr decltype(Overload::matches) TestOf() {
    if constexpr ((... + int{Wrappers::kCount == Candidate::kCount}) == 1) {
      return nullptr;
    } else if constexpr (kChoice == Choice::Indexer) {
      return &Candidate::MatchesKey;
    } else {
      return &Candidate::Matches;
    }
  }
};

}  // namespace kv::script

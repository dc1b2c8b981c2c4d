// Turns script values into the typed callbacks that bound members take.
#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "script/script_function.h"

namespace kv::script {

// What a script wants done with a callback member: `= f`, `= {"+=", f}` or `= {"-=", f}`.
enum class CallbackOperation { Set, Add, Remove };

class LuaDelegation {
 public:
  // A script function gives the same callback for as long as the host keeps that callback, which is
  // what lets "-=" find what "+=" added. Meanwhile it cannot serve for another signature.
  template <class R, class... Args>
  static CallbackOperation checkDelegate(lua_State* l, int p, Callback<R(Args...)>& ua) {
    using Typed = Callback<R(Args...)>;
    using Target = typename Typed::Target;

    if (KindAt(l, p) == Kind::Nil || KindAt(l, p) == Kind::Userdata) {
      const void* held = HeldCallback(l, p, TypeOf<Typed>());
      ua = held ? *static_cast<const Typed*>(held) : Typed();
      return CallbackOperation::Set;
    }
    const CallbackOperation operation = ExtractFunction(l, p);
    ua = Typed(std::static_pointer_cast<Target>(
        PopAdapter(l, TypeOf<Typed>(), [](ScriptFunction function) -> std::shared_ptr<void> {
          return std::shared_ptr<Target>(
              std::make_shared<Adapter<R, Args...>>(std::move(function)));
        })));
    return operation;
  }

 private:
  // Where the function gives no usable result, the host gets the result type's default.
  template <class R, class... Args>
  struct Adapter final : Callback<R(Args...)>::Target {
    explicit Adapter(ScriptFunction f) : function(std::move(f)) {}
    R Invoke(Args... args) override {
      if constexpr (std::is_void_v<R>) {
        function(args...);
      } else {
        return function.Call<R>(args...).value_or(R{});
      }
    }
    ScriptFunction function;
  };
  using AdapterFactory = std::shared_ptr<void> (*)(ScriptFunction);

  static const void* HeldCallback(lua_State* l, int p, const Type& kind);
  static CallbackOperation ExtractFunction(lua_State* l, int p);  // and pushes it
  static std::shared_ptr<void> PopAdapter(lua_State* l, const Type& kind, AdapterFactory make);
};

template <class Signature>
struct Convert<Callback<Signature>> {
  using Typed = Callback<Signature>;

  static Typed Check(lua_State* l, int at) {
    Typed callback;
    LuaDelegation::checkDelegate(l, at, callback);
    return callback;
  }
  static bool Matches(lua_State* l, int at) {
    return IsNilOr(l, at, Kind::Function) || ToValue(l, at, TypeOf<Typed>());
  }
  static void Push(lua_State* l, const Typed& callback) {
    callback ? ConvertValue<Typed>::Push(l, callback) : PushNil(l);
  }
};

}  // namespace kv::script

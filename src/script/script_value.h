// Any Lua value, for members that pass values on without looking inside.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "script/script_function.h"

namespace kv {

class ScriptValue;

class ScriptTable : public script::ScriptHandle {
 public:
  using ScriptHandle::ScriptHandle;

  // As `table[key]` in a script; an error on the way is logged and gives nil.
  ScriptValue Get(std::string_view key) const;
  std::vector<ScriptValue> Elements() const;  // from 1 to the table's length

  template <class T>
  void Append(const T& element) const {
    script::ProtectedCall call(AppendArgument, *this);
    if (!call.State()) return;
    script::Push(call.State(), element);
    call.Run();
  }

 private:
  static int AppendArgument(lua_State* l);
};

class ScriptValue {
 public:
  ScriptValue() = default;  // nil
  ScriptValue(bool value) : value_(value) {}
  ScriptValue(int value) : value_(static_cast<double>(value)) {}
  ScriptValue(double value) : value_(value) {}
  ScriptValue(std::string value) : value_(std::move(value)) {}
  ScriptValue(const char* value) : value_(std::string(value)) {}
  ScriptValue(lua_State* l, int at);

  bool IsNil() const { return std::holds_alternative<std::monostate>(value_); }
  // The value when it is a T (bool, double, std::string, ScriptFunction, ScriptTable), else null.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&value_);
  }
  // What `tostring` gives.
  std::string ToText() const;

  void Push(lua_State* l) const;

 private:
  std::variant<std::monostate, bool, double, std::string, ScriptFunction, ScriptTable,
               script::ScriptHandle>
      value_;
};

namespace script {

template <>
struct Convert<ScriptTable> : ConvertHandle<ScriptTable, Kind::Table> {};

template <>
struct Convert<ScriptValue> {
  static ScriptValue Check(lua_State* l, int at) { return {l, at}; }
  static bool Matches(lua_State* l, int at) { return KindAt(l, at) != Kind::LightUserdata; }
  static void Push(lua_State* l, const ScriptValue& value) { value.Push(l); }
};

}  // namespace script
}  // namespace kv

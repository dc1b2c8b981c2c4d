// `==` for bound types.
#pragma once

#include "script/class.h"

namespace kv {

template <class Operand, bool kEqual>
bool Compare(Operand a, Operand b) {
  return (a == b) == kEqual;
}

template <bool kEqual>
bool CompareUnrelated(const ScriptValue&, const ScriptValue&) {
  return !kEqual;
}

// Compares two values read as `Operand`. Lua also asks when the other value is of some other bound
// type, and that is unequal rather than an error.
template <class Operand, class T, class Base>
void BindEquality(script::Class<T, Base>& type) {
  type.template Operator<&Compare<Operand, true>, &CompareUnrelated<true>>("op_Equality");
  type.template Operator<&Compare<Operand, false>, &CompareUnrelated<false>>("op_Inequality");
}

}  // namespace kv

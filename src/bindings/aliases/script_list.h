// The list that scripts make as "ListInt" or "ListString": shared, counted from 0, with the
// members that the language's own list offers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/type.h"

namespace kv {

template <class T>
class ScriptList final : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  ScriptList() = default;
  explicit ScriptList(std::vector<T> values) : items(std::move(values)) {}

  std::vector<T> items;
  // Raised by each change, so that a walk that calls a script notices one that the script made.
  std::size_t version = 0;
};

using ListInt = ScriptList<int>;
using ListString = ScriptList<std::string>;

}  // namespace kv

// The scripts' push tags. They learn nothing of the outcome.
#pragma once

#include <string_view>

#include "engine/base/type.h"
#include "script/script_value.h"

namespace kv {

class KwNotification : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  // The function is taken and never called.
  static void AddTag(std::string_view tag, const ScriptFunction& callback);
  static void DeleteTag(std::string_view tag, const ScriptFunction& callback);
  static void GetTags();
};

}  // namespace kv

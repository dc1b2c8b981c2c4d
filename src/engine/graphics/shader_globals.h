// Values and keywords that every shader sees, unless a material or a draw has its own.
#pragma once

#include <string_view>

#include "engine/assets/shader_properties.h"

namespace kv {

class ShaderGlobals {
 public:
  static void Set(int id, ShaderProperties::Value value);
  static const ShaderProperties& Values();

  static void EnableKeyword(std::string_view keyword);
  static void DisableKeyword(std::string_view keyword);
  static bool IsKeywordEnabled(std::string_view keyword);
};

}  // namespace kv

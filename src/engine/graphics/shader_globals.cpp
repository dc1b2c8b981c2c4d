#include "engine/graphics/shader_globals.h"

#include <utility>

#include "engine/base/string_map.h"

namespace kv {
namespace {

ShaderProperties values;
// A keyword keeps its entry when it is disabled, so that switching it allocates nothing.
StringMap<bool> keywords;

}  // namespace

void ShaderGlobals::Set(int id, ShaderProperties::Value value) { values.Set(id, std::move(value)); }

const ShaderProperties& ShaderGlobals::Values() { return values; }

void ShaderGlobals::EnableKeyword(std::string_view keyword) {
  if (bool* enabled = FindIn(keywords, keyword)) {
    *enabled = true;
  } else {
    keywords.emplace(keyword, true);
  }
}

void ShaderGlobals::DisableKeyword(std::string_view keyword) {
  if (bool* enabled = FindIn(keywords, keyword)) *enabled = false;
}

bool ShaderGlobals::IsKeywordEnabled(std::string_view keyword) {
  const bool* enabled = FindIn(keywords, keyword);
  return enabled && *enabled;
}

}  // namespace kv

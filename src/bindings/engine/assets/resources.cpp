#include "engine/assets/resources.h"

#include "bindings/engine/assets.h"
#include "engine/assets/text_asset.h"
#include "script/class.h"

namespace kv {
namespace {

Handle<Object> Load(std::string_view name, const Type* type) {
  return Resources::Load(name, type ? *type : Object::kType);
}

}  // namespace

void Lua_Engine_Resources::reg(lua_State* l) {
  script::Class<Resources>(l, "Engine.Resources")
      .Static<&Load>("Load")
      .Static<&Resources::UnloadUnused>("UnloadUnused");
}

void Lua_Engine_TextAsset::reg(lua_State* l) {
  script::Class<TextAsset, Object>(l, "Engine.TextAsset").Property<&TextAsset::Text>("text");
}

}  // namespace kv

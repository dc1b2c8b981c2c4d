#include "bindings/engine/assets.h"
#include "engine/assets/material.h"
#include "script/class.h"

namespace kv {
namespace {

// Scripts know a property by its name.
template <auto kGet>
auto Get(const Material& material, std::string_view name) {
  return std::invoke(kGet, material, PropertyId(name));
}

template <auto kSet, class Value>
void Set(Material& material, std::string_view name, Value value) {
  std::invoke(kSet, material, PropertyId(name), std::move(value));
}

}  // namespace

void Lua_Engine_Shader::reg(lua_State* l) {
  script::Class<Shader, Object>(l, "Engine.Shader").Static<&Shader::Find>("Find");
}

void Lua_Engine_Material::reg(lua_State* l) {
  script::Class<Material, Object>(l, "Engine.Material")
      .Constructor<&script::New<Material, Shader&>,
                   [](const Material& original) { return original.Copy(); }>()
      .Method<&Get<&Material::GetFloat>>("GetFloat")
      .Method<&Get<&Material::GetVector>>("GetVector")
      .Method<&Get<&Material::GetColor>>("GetColor")
      .Method<&Get<&Material::GetTexture>>("GetTexture")
      .Method<&Set<&Material::SetFloat, float>>("SetFloat")
      .Method<&Set<&Material::SetVector, Vector4>>("SetVector")
      .Method<&Set<&Material::SetColor, Color>>("SetColor")
      .Method<&Set<&Material::SetTexture, Handle<Texture>>>("SetTexture")
      .Method<&Material::EnableKeyword>("EnableKeyword")
      .Method<&Material::DisableKeyword>("DisableKeyword")
      .Method<&Material::IsKeywordEnabled>("IsKeywordEnabled")
      .Property<&Material::GetShader, &Material::SetShader>("shader")
      .Property<&Material::renderQueue>("renderQueue");
}

}  // namespace kv

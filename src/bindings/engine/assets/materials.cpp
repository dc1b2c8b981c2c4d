/*
 * Gives scripts shader and material properties by name, where the engine works with ids. Wrapper
 * templates turn the name into a PropertyId on each call and pass it on, either to a Material
 * member given as a template argument or to ShaderGlobals. Each binding instantiates a wrapper for
 * one value type, so the script name, such as GetGlobalFloat, fixes the type.
 */
#include "bindings/engine/assets.h"
#include "engine/assets/material.h"
#include "engine/graphics/shader_globals.h"
#include "script/class.h"

namespace kv {
namespace {

// Scripts know a property by its name.
template <auto kGet>
auto Get(const Material& material, std::string_view name) {
  // std::invoke applies the member pointer to material, so Get<&Material::GetFloat> runs
  // material.GetFloat(PropertyId(name)).
  return std::invoke(kGet, material, PropertyId(name));
}

// Value is named in each binding, as in Set<&Material::SetFloat, float>, because taking the
// address of the template leaves nothing to deduce it from.
template <auto kSet, class Value>
void Set(Material& material, std::string_view name, Value value) {
  std::invoke(kSet, material, PropertyId(name), std::move(value));
}

template <class Value>
Value GetGlobal(std::string_view name) {
  return ShaderGlobals::Values().Get<Value>(PropertyId(name));
}

template <class Value>
void SetGlobal(std::string_view name, Value value) {
  ShaderGlobals::Set(PropertyId(name), std::move(value));
}

// Global colours are kept as a Vector4, so one set by SetGlobalColor is found under the same name
// by GetGlobalVector too.
Color GetGlobalColor(std::string_view name) { return ToColor(GetGlobal<Vector4>(name)); }
void SetGlobalColor(std::string_view name, Color value) { SetGlobal(name, ToVector(value)); }

}  // namespace

void Lua_Engine_Shader::reg(lua_State* l) {
  script::Class<Shader, Object>(l, "Engine.Shader")
      .Static<&Shader::Find>("Find")
      .Static<&GetGlobal<float>>("GetGlobalFloat")
      .Static<&GetGlobal<Vector4>>("GetGlobalVector")
      .Static<&GetGlobalColor>("GetGlobalColor")
      .Static<&GetGlobal<Handle<Texture>>>("GetGlobalTexture")
      .Static<&SetGlobal<float>>("SetGlobalFloat")
      .Static<&SetGlobal<Vector4>>("SetGlobalVector")
      .Static<&SetGlobalColor>("SetGlobalColor")
      .Static<&SetGlobal<Handle<Texture>>>("SetGlobalTexture")
      .Static<&ShaderGlobals::EnableKeyword>("EnableKeyword")
      .Static<&ShaderGlobals::DisableKeyword>("DisableKeyword")
      .Static<&ShaderGlobals::IsKeywordEnabled>("IsKeywordEnabled");
}

void Lua_Engine_Material::reg(lua_State* l) {
  // The constructor has two overloads: a shader gives a new material, and an existing material
  // gives the result of its Copy.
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

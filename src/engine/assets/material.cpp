/*
 * Setters for values only write into the property list, while changes of shader or keywords also
 * go through MarkChanged. A colour has no storage of its own: it is converted to and from a
 * vector, so GetVector reads what SetColor wrote under the same id.
 */
#include "engine/assets/material.h"

#include <algorithm>
#include <utility>

#include "engine/base/describe.h"

namespace kv {

const Type Material::kType = Describe<Material>("Engine.Material");

Handle<Material> Material::Copy() const {
  // The copy shares the shader and textures through their handles, but owns its values and
  // keywords. A new field must be copied here too.
  Handle<Material> copy = MakeCounted<Material>(shader_);
  copy->SetName(Name());
  copy->renderQueue = renderQueue;
  copy->enableInstancing = enableInstancing;
  copy->properties_ = properties_;
  copy->keywords_ = keywords_;
  return copy;
}

void Material::SetShader(Handle<Shader> shader) {
  shader_ = std::move(shader);
  MarkChanged();
}

float Material::GetFloat(int id) const { return properties_.Get<float>(id); }
Vector4 Material::GetVector(int id) const { return properties_.Get<Vector4>(id); }
Color Material::GetColor(int id) const { return ToColor(GetVector(id)); }
Texture* Material::GetTexture(int id) const { return properties_.Get<Handle<Texture>>(id).Get(); }

void Material::SetFloat(int id, float value) { properties_.Set(id, value); }
void Material::SetVector(int id, Vector4 value) { properties_.Set(id, value); }
void Material::SetColor(int id, Color value) { properties_.Set(id, ToVector(value)); }
void Material::SetTexture(int id, Handle<Texture> value) { properties_.Set(id, std::move(value)); }

void Material::EnableKeyword(std::string_view keyword) {
  // Keeps each keyword in the list once, and a repeated call from raising the revision.
  if (IsKeywordEnabled(keyword)) return;
  keywords_.emplace_back(keyword);
  MarkChanged();
}

void Material::DisableKeyword(std::string_view keyword) {
  if (std::erase(keywords_, keyword) > 0) MarkChanged();
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return std::ranges::find(keywords_, keyword) != keywords_.end();
}

}  // namespace kv

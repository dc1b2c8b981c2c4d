// A shader with the values and keywords to draw by.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/shader.h"
#include "engine/assets/shader_properties.h"

namespace kv {

class Material : public Asset {
  KV_TYPE(Asset)

 public:
  explicit Material(Handle<Shader> shader = nullptr) : shader_(std::move(shader)) {}
  Handle<Material> Copy() const;

  Shader* GetShader() const { return shader_.Get(); }
  void SetShader(Handle<Shader> shader);

  // By PropertyId. What was never set reads as zero or none.
  float GetFloat(int id) const;
  Vector4 GetVector(int id) const;
  Color GetColor(int id) const;
  Texture* GetTexture(int id) const;
  void SetFloat(int id, float value);
  void SetVector(int id, Vector4 value);
  void SetColor(int id, Color value);
  void SetTexture(int id, Handle<Texture> value);
  const ShaderProperties& Properties() const { return properties_; }

  // The revision rises when the shader or the keywords change, and not with the values.
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;
  const std::vector<std::string>& Keywords() const { return keywords_; }

  int renderQueue = -1;  // -1: the shader's own
  // Whether instanced draws may be made with it.
  bool enableInstancing = false;

 private:
  Handle<Shader> shader_;
  ShaderProperties properties_;
  std::vector<std::string> keywords_;
};

}  // namespace kv

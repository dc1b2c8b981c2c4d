// Values for single draws, which win over those of the material that the draw is made with.
#pragma once

#include <span>
#include <string_view>

#include "engine/assets/shader_properties.h"

namespace kv {

// A block is cleared and filled again for each draw, so clearing keeps its memory: a steady round
// of the same values allocates nothing.
class MaterialPropertyBlock {
 public:
  void Clear() { values_.ClearKeepingMemory(); }
  bool IsEmpty() const { return values_.Entries().empty(); }

  void SetFloat(int id, float value) { values_.Set(id, value); }
  void SetVector(int id, Vector4 value) { values_.Set(id, value); }
  void SetColor(int id, Color value) { values_.Set(id, ToVector(value)); }
  void SetMatrix(int id, const Matrix4& value) { values_.Set(id, value); }
  void SetTexture(int id, Handle<Texture> value) { values_.Set(id, std::move(value)); }
  // The whole list is copied. An instanced draw gives entry i to instance i.
  void SetVectorArray(int id, std::span<const Vector4> values) { values_.SetVectors(id, values); }
  void SetVectorArray(std::string_view name, std::span<const Vector4> values) {
    SetVectorArray(PropertyId(name), values);
  }

  const ShaderProperties& Properties() const { return values_; }

 private:
  ShaderProperties values_;
};

}  // namespace kv

// Named values for shaders: a material's own, those of one draw, or the global ones.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/assets/texture.h"

namespace kv {

// The same name always gives the same small number, counted from 0. Any thread may ask.
int PropertyId(std::string_view name);
std::string PropertyName(int id);

class ShaderProperties {
 public:
  // A colour is kept as a vector.
  using Value = std::variant<float, Vector4, Matrix4, Handle<Texture>, std::vector<Vector4>>;
  struct Entry {
    int id;
    Value value;
  };

  // Setting a property that is already there allocates nothing.
  void Set(int id, Value value);
  const Value* Find(int id) const;
  // The value when it is there and of that kind, else zero or none.
  template <class T>
  T Get(int id) const {
    const T* value = std::get_if<T>(Find(id));
    return value ? *value : T{};
  }
  std::span<const Entry> Entries() const { return entries_; }
  void Clear() { entries_.clear(); }

  // For values that are set anew for every draw. Lists of vectors keep their memory through
  // ClearKeepingMemory, and SetVectors and Assign take it back, so that a steady round of the same
  // values allocates nothing.
  void ClearKeepingMemory();
  void SetVectors(int id, std::span<const Vector4> vectors);
  void Assign(const ShaderProperties& other);

 private:
  // What ClearKeepingMemory kept. A copy of the properties starts without any.
  struct SpareLists {
    SpareLists() = default;
    SpareLists(const SpareLists& /*other*/) {}
    SpareLists& operator=(const SpareLists& /*other*/) { return *this; }
    SpareLists(SpareLists&&) = default;
    SpareLists& operator=(SpareLists&&) = default;
    ~SpareLists() = default;

    std::vector<std::vector<Vector4>> lists;
  };

  std::vector<Entry> entries_;
  SpareLists spareLists_;
};

}  // namespace kv

// How each kind of stored field is read from JSON and copied by Instantiate.
#pragma once

#include <array>
#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/json.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/rect.h"

namespace kv {

// Finds what a reference in a document stands for: {"object": ...} or {"asset": ...}.
class Linker {
 public:
  virtual ~Linker() = default;
  // An object of the wanted class, or none; fails through Json::Fail when the reference is wrong.
  virtual Handle<Object> Resolve(const Json& reference, const Type& wanted) const = 0;
};

// Tells a copy which object to refer to in place of one that the original referred to.
class Relinker {
 public:
  virtual ~Relinker() = default;
  virtual Object* Counterpart(Object* original) const = 0;
};

// The address by which stored fields, inherited ones included, know their owner.
template <class T>
void* OwnerAddress(const T& owner) {
  using Root = std::conditional_t<std::derived_from<T, Reflected>, Reflected, T>;
  return const_cast<Root*>(static_cast<const Root*>(&owner));
}

// Sets the fields that the JSON object names. A key that is neither a field nor in `otherKeys` is
// an error, since it is most likely misspelt.
void LoadFields(const Type& type, void* owner, const Json& fields, const Linker& linker,
                std::initializer_list<std::string_view> otherKeys = {});
void CopyFields(const Type& type, const void* from, void* to, const Relinker& relinker);

// Overload LoadValue (and CopyValue, unless assignment copies it) beside a type to store it.
void LoadValue(bool& value, const Json& json, const Linker&);
void LoadValue(float& value, const Json& json, const Linker&);
void LoadValue(double& value, const Json& json, const Linker&);
void LoadValue(char16_t& value, const Json& json, const Linker&);  // a text of one character
void LoadValue(std::string& value, const Json& json, const Linker&);
void LoadValue(std::u16string& value, const Json& json, const Linker&);
void LoadValue(Vector2& value, const Json& json, const Linker&);  // [x, y]
void LoadValue(Vector3& value, const Json& json, const Linker&);
void LoadValue(Vector4& value, const Json& json, const Linker&);
void LoadValue(Quaternion& value, const Json& json, const Linker&);  // Euler angles or [x, y, z, w]
void LoadValue(Matrix4& value, const Json& json, const Linker&);     // 16 numbers, row by row
void LoadValue(Rect& value, const Json& json, const Linker&);        // [x, y, width, height]
void LoadValue(Color& value, const Json& json, const Linker&);  // [r, g, b(, a)] or "#rrggbb(aa)"

template <std::integral T>
void LoadValue(T& value, const Json& json, const Linker&) {
  const std::int64_t number = json.AsInteger();
  if (!std::in_range<T>(number)) json.Fail("the number is out of range");
  value = static_cast<T>(number);
}

template <class T>
requires std::is_enum_v<T>
void LoadValue(T& value, const Json& json, const Linker& linker) {
  std::underlying_type_t<T> number{};
  LoadValue(number, json, linker);
  value = static_cast<T>(number);
}

template <class T>
void LoadValue(Handle<T>& value, const Json& json, const Linker& linker) {
  value = json.IsNull() ? nullptr : linker.Resolve(json, T::kType).template As<T>();
}

template <Described T>
void LoadValue(T& value, const Json& json, const Linker& linker) {
  LoadFields(T::kType, OwnerAddress(value), json, linker);
}

template <Described T>
void LoadValue(std::shared_ptr<T>& value, const Json& json, const Linker& linker) {
  value = json.IsNull() ? nullptr : std::make_shared<T>();
  if (value) LoadValue(*value, json, linker);
}

// Exactly N elements.
template <class T, std::size_t N>
void LoadValue(std::array<T, N>& values, const Json& json, const Linker& linker) {
  const std::vector<Json> elements = json.Elements();
  if (elements.size() != N) json.Fail("expected " + std::to_string(N) + " elements");
  for (std::size_t i = 0; i < N; ++i) LoadValue(values[i], elements[i], linker);
}

template <class T>
void LoadValue(std::vector<T>& values, const Json& json, const Linker& linker) {
  values.clear();
  for (const Json& element : json.Elements()) {
    T value{};
    LoadValue(value, element, linker);
    values.push_back(std::move(value));
  }
}

template <class T>
void CopyValue(const T& from, T& to, const Relinker& relinker) {
  if constexpr (Described<T>) {
    CopyFields(T::kType, OwnerAddress(from), OwnerAddress(to), relinker);
  } else {
    to = from;
  }
}

template <class T>
void CopyValue(const Handle<T>& from, Handle<T>& to, const Relinker& relinker) {
  to = As<T>(relinker.Counterpart(from.Get()));
}

template <Described T>
void CopyValue(const std::shared_ptr<T>& from, std::shared_ptr<T>& to, const Relinker& relinker) {
  to = from ? std::make_shared<T>() : nullptr;
  if (from) CopyValue(*from, *to, relinker);
}

template <class T>
void CopyValue(const std::vector<T>& from, std::vector<T>& to, const Relinker& relinker) {
  to.clear();
  for (const T& element : from) {
    T copy{};
    CopyValue(element, copy, relinker);
    to.push_back(std::move(copy));
  }
}

}  // namespace kv

// One descriptor for each class: what AddComponent, scene files, Instantiate and the script side's
// class check all go by.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kv {

class Json;
class Linker;
class Reflected;
class Relinker;
class Type;

// A member that scene files set and that Instantiate copies. The owner is given by OwnerAddress.
struct StoredField {
  std::string_view name;
  void (*load)(void* owner, const Json& value, const Linker& linker);
  void (*copy)(const void* from, void* to, const Relinker& relinker);
};

// A member that a message names, such as one sent from the Android side or an animation event. The
// owner is given by OwnerAddress; the object may be null.
struct MessageEntry {
  std::string_view name;
  void (*call)(void* owner, const std::string& text, const Reflected* object);
};

// What a Type is made from; Describe (describe.h) fills it in.
struct TypeInfo {
  std::string_view name;
  const Type* base = nullptr;
  std::unique_ptr<Reflected> (*factory)() = nullptr;
  std::vector<StoredField> fields = {};
  std::vector<const Type*> needs = {};  // components to add to a scene object before this one
  std::vector<MessageEntry> messages = {};
};

// Descriptors are constants at namespace scope, so all of them exist before main runs.
class Type {
 public:
  Type(TypeInfo info);
  Type(const Type&) = delete;
  Type& operator=(const Type&) = delete;

  // By full name ("Engine.Transform"), else by short name ("Transform"); null when there is none.
  static const Type* Find(std::string_view name);
  static std::size_t Count();

  std::string_view Name() const { return info_.name; }
  std::string_view ShortName() const;           // what follows the last '.'
  std::size_t Index() const { return index_; }  // below Count()
  const Type* Base() const { return info_.base; }

  bool IsA(const Type& other) const {
    for (const Type* type = this; type; type = type->info_.base) {
      if (type == &other) return true;
    }
    return false;
  }

  // Throws for a class that is abstract or has no public default constructor.
  std::unique_ptr<Reflected> Create() const;

  // Own entries only; walk Base() for the inherited ones.
  const std::vector<StoredField>& Fields() const { return info_.fields; }
  const std::vector<const Type*>& Needs() const { return info_.needs; }
  // The entry of that name, the class's own or else the nearest base's; null when there is none.
  const MessageEntry* FindMessage(std::string_view name) const;

 private:
  TypeInfo info_;
  std::size_t index_;
};

// The root of every class that knows its own descriptor at run time.
class Reflected {
 public:
  static const Type kType;

  Reflected() = default;
  Reflected(const Reflected&) = delete;
  Reflected& operator=(const Reflected&) = delete;
  virtual ~Reflected() = default;

  virtual const Type& GetType() const { return kType; }
};

// Opens the body of a Reflected class. Its source file then defines the descriptor:
//
//   const Type Spinner::kType = Describe<Spinner>("Spinner").Field<&Spinner::speed_>("speed");
#define KV_TYPE(BaseClass)                                     \
 public:                                                       \
  using Base = BaseClass;                                      \
  static const ::kv::Type kType;                               \
  const ::kv::Type& GetType() const override { return kType; } \
                                                               \
 private:

// An object without a place in the scene, shared through std::shared_ptr.
class PlainObject : public Reflected, public std::enable_shared_from_this<PlainObject> {
  KV_TYPE(Reflected)
};

// The object as a T, or null when it is null or of another class.
template <std::derived_from<Reflected> T>
T* As(Reflected* object) {
  return object && object->GetType().IsA(T::kType) ? static_cast<T*>(object) : nullptr;
}

// The name of a type that declares no descriptor; specialise it where C++ has no good one.
template <class T>
constexpr std::string_view ValueTypeName() {
  constexpr std::string_view kSignature = __PRETTY_FUNCTION__;
  std::string_view name = kSignature.substr(kSignature.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  return name.starts_with("kv::") ? name.substr(4) : name;
}

template <class T>
inline const Type kValueType{TypeInfo{.name = ValueTypeName<T>()}};

// A Reflected class, or a struct that declares `static const Type kType` for its stored fields.
template <class T>
concept Described = requires {
  T::kType;
};

template <class T>
const Type& TypeOf() {
  if constexpr (Described<T>) {
    return T::kType;
  } else {
    return kValueType<T>;
  }
}

}  // namespace kv

// Engine objects, and the handles through which everyone but their owner refers to them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/base/type.h"

namespace kv {

class Object;

enum class Lifetime {
  UntilDestroyed,   // scene objects and components
  WhileReferenced,  // assets: until destroyed, or until the last handle goes
};

// The place of one object. Slots are reused but never freed, so a stale handle can always look.
struct ObjectSlot {
  std::unique_ptr<Object> object;
  std::uint64_t generation = 0;  // rises when the object dies
  std::uint32_t handles = 0;
  std::uint32_t index = 0;
  Lifetime lifetime = Lifetime::UntilDestroyed;
};

// Something that can be destroyed while others still refer to it. A destroyed object's memory
// stays until the frame ends, so a `T&` or `T*` is good for the current frame; keep a Handle for
// longer. Objects and handles belong to the main thread.
class Object : public Reflected {
  KV_TYPE(Reflected)

 public:
  virtual const std::string& Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }

  bool IsAlive() const { return slot_ != nullptr; }
  // Unique for the whole run, and rising in the order of creation.
  std::uint64_t InstanceId() const { return instanceId_; }

  // Destroys the object now, with whatever it owns. A second call does nothing.
  virtual void DestroyImmediate() { Retire(); }

 protected:
  // Makes every handle test false and leaves the memory to ObjectTable::FreeRetired.
  void Retire();

 private:
  friend class ObjectTable;
  friend class HandleBase;

  ObjectSlot* slot_ = nullptr;
  std::uint64_t instanceId_ = 0;
  std::string name_;
};

class HandleBase {
 public:
  HandleBase(const HandleBase& other) : slot_(other.slot_), generation_(other.generation_) {
    if (slot_ && Find()) ++slot_->handles;
  }
  HandleBase(HandleBase&& other) noexcept
      : slot_(std::exchange(other.slot_, nullptr)), generation_(other.generation_) {}
  HandleBase& operator=(HandleBase other) noexcept {
    std::swap(slot_, other.slot_);
    std::swap(generation_, other.generation_);
    return *this;
  }
  ~HandleBase() {
    if (Find() && --slot_->handles == 0 && slot_->lifetime == Lifetime::WhileReferenced) {
      DestroyUnreferenced();
    }
  }

  explicit operator bool() const { return Find() != nullptr; }

 protected:
  HandleBase() = default;
  explicit HandleBase(const Object* object) {
    if (!object || !object->slot_) return;
    slot_ = object->slot_;
    generation_ = slot_->generation;
    ++slot_->handles;
  }

  Object* Find() const {
    return slot_ && slot_->generation == generation_ ? slot_->object.get() : nullptr;
  }
  [[noreturn]] void ThrowMissing(const Type& type) const;

 private:
  void DestroyUnreferenced();

  ObjectSlot* slot_ = nullptr;
  std::uint64_t generation_ = 0;
};

// Refers to an object, or to none. It tests false once the object is destroyed, and using it then
// throws. A handle cannot be taken in the object's own constructor.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : HandleBase(object) {}
  Handle(T& object) : HandleBase(&object) {}
  template <class U>
  requires std::derived_from<U, T> Handle(const Handle<U>& other) : HandleBase(other) {}

  T* Get() const { return static_cast<T*>(Find()); }  // null for none or a destroyed object
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowMissing(T::kType);
    return *object;
  }
  T* operator->() const { return &**this; }

  // The same object as a U; none when it is of another class.
  template <class U>
  Handle<U> As() const {
    return kv::As<U>(Find());
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Find() == b.Find(); }
};

// Holds the memory of every engine object.
class ObjectTable {
 public:
  static Object& Adopt(std::unique_ptr<Object> object, Lifetime lifetime);
  // The successor takes the slot, so handles to the old object now lead to it.
  static Object& Replace(Object& old, std::unique_ptr<Object> successor);

  // Frees the objects destroyed so far. The frame loop calls it when no callback is running.
  static void FreeRetired();

  // Small and dense, but reused after the object's death.
  static std::uint32_t SlotIndex(const Object& object) { return object.slot_->index; }
  static std::uint32_t HandleCount(const Object& object) { return object.slot_->handles; }
  static std::size_t LiveCount();
  // Every live object of the class, oldest first. It looks at all slots: not for every frame.
  static std::vector<Handle<Object>> FindAll(const Type& type);
};

// Makes an object that is shared by count, such as an asset.
template <std::derived_from<Object> T, class... Args>
Handle<T> MakeCounted(Args&&... args) {
  auto object = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T&>(ObjectTable::Adopt(std::move(object), Lifetime::WhileReferenced));
}

}  // namespace kv

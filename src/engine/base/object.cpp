/*
 * Keeps engine objects in a table of reusable slots. Adopt puts an object into a slot, and Retire
 * empties the slot again, moving the object to a list that FreeRetired clears later. Handles
 * compare their generation with the slot's, so raising it cuts them all off at once.
 */
#include "engine/base/object.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/guarded.h"

namespace kv {
namespace {

struct Table {
  // A deque, because growing it at the end leaves the slots where they are, while handles, objects
  // and the free list point to them.
  std::deque<ObjectSlot> slots;
  std::vector<ObjectSlot*> freeSlots;
  std::vector<std::unique_ptr<Object>> retired;
  std::uint64_t lastInstanceId = 0;
};

// Never destroyed: handles in other static objects look at their slots until the very end.
Table& TheTable() {
  static Table& table = *new Table;
  return table;
}

}  // namespace

const Type Object::kType{{.name = "Engine.Object", .base = &Reflected::kType}};

// Clearing slot_ first makes a second call do nothing. Handles of the old generation no longer
// count themselves out, so the count is reset here for the slot's next object.
void Object::Retire() {
  ObjectSlot* slot = std::exchange(slot_, nullptr);
  if (!slot) return;
  ++slot->generation;
  slot->handles = 0;
  TheTable().retired.push_back(std::move(slot->object));
  TheTable().freeSlots.push_back(slot);
}

void HandleBase::ThrowMissing(const Type& type) const {
  if (!slot_) throw Error(ErrorKind::NullReference, "there is no {}", type.ShortName());
  throw Error(ErrorKind::DestroyedObject, "the {} has been destroyed", type.ShortName());
}

void HandleBase::DestroyUnreferenced() {
  // Handles taken and dropped while it is torn down must not start the tear-down again.
  slot_->lifetime = Lifetime::UntilDestroyed;
  Guarded([this] { slot_->object->DestroyImmediate(); });
}

Object& ObjectTable::Adopt(std::unique_ptr<Object> object, Lifetime lifetime) {
  Table& table = TheTable();
  if (table.freeSlots.empty()) {
    ObjectSlot& fresh = table.slots.emplace_back();
    fresh.index = static_cast<std::uint32_t>(table.slots.size() - 1);
    table.freeSlots.push_back(&fresh);
  }
  ObjectSlot& slot = *table.freeSlots.back();
  table.freeSlots.pop_back();
  // Also replaces the UntilDestroyed that DestroyUnreferenced may have left in a reused slot.
  slot.lifetime = lifetime;
  slot.object = std::move(object);
  slot.object->slot_ = &slot;
  slot.object->instanceId_ = ++table.lastInstanceId;
  return *slot.object;
}

// Generation and handle count stay as they are, which is why existing handles find the successor.
// The old object must still be alive, as its slot is needed.
Object& ObjectTable::Replace(Object& old, std::unique_ptr<Object> successor) {
  ObjectSlot& slot = *std::exchange(old.slot_, nullptr);
  successor->slot_ = &slot;
  successor->instanceId_ = old.instanceId_;
  TheTable().retired.push_back(std::exchange(slot.object, std::move(successor)));
  return *slot.object;
}

void ObjectTable::FreeRetired() {
  // Freeing one object can drop the last handle of another, which then joins the list.
  auto& retired = TheTable().retired;
  while (!retired.empty()) {
    // Taken off the list before it is freed at the end of the round, since its destructor may add
    // to the same list.
    const std::unique_ptr<Object> object = std::move(retired.back());
    retired.pop_back();
  }
}

std::size_t ObjectTable::LiveCount() {
  return TheTable().slots.size() - TheTable().freeSlots.size();
}

std::vector<Handle<Object>> ObjectTable::FindAll(const Type& type) {
  std::vector<Object*> found;
  for (const ObjectSlot& slot : TheTable().slots) {
    if (slot.object && slot.object->GetType().IsA(type)) found.push_back(slot.object.get());
  }
  // Reused slots are out of order: a new object may sit in slot 0, so age is read from the
  // instance id.
  std::ranges::sort(found, {}, &Object::InstanceId);
  return {found.begin(), found.end()};
}

}  // namespace kv

/*
 * Numbers property names in one table for the whole process, guarded by a mutex, and keeps values
 * in a short list searched by those numbers. Lists of vectors circulate: ClearKeepingMemory sets
 * them aside, and SetVectors, also on behalf of Assign, fills them again.
 */
#include "engine/assets/shader_properties.h"

#include "engine/base/float_runs.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

namespace kv {
namespace {

struct Names {
  std::mutex mutex;
  std::map<std::string, int, std::less<>> ids;
  std::vector<std::string> byId;
};

// Ids are taken while other static objects are made.
Names& TheNames() {
  static Names names;
  return names;
}

}  // namespace

int PropertyId(std::string_view name) {
  Names& names = TheNames();
  const std::lock_guard lock(names.mutex);
  if (const auto known = names.ids.find(name); known != names.ids.end()) return known->second;
  // The id is the name's index in byId. Names are never removed, so an id stays valid.
  const int id = static_cast<int>(names.byId.size());
  names.ids.emplace(names.byId.emplace_back(name), id);
  return id;
}

std::string PropertyName(int id) {
  Names& names = TheNames();
  const std::lock_guard lock(names.mutex);
  return id >= 0 && std::cmp_less(id, names.byId.size()) ? names.byId[id] : std::string();
}

// Keeps one entry for each id; the new value may be of another kind than the old.
void ShaderProperties::Set(int id, Value value) {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  if (entry == entries_.end()) {
    entries_.push_back({id, std::move(value)});
  } else {
    entry->value = std::move(value);
  }
}

void ShaderProperties::ClearKeepingMemory() {
  for (Entry& entry : entries_) {
    if (auto* list = std::get_if<std::vector<Vector4>>(&entry.value)) {
      // Moved out before the entries are cleared, which would free the memory.
      spareLists_.lists.push_back(std::move(*list));
    }
  }
  entries_.clear();
}

void ShaderProperties::SetVectors(int id, std::span<const Vector4> vectors) {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  auto* list = entry == entries_.end() ? nullptr : std::get_if<std::vector<Vector4>>(&entry->value);
  // A list already under this id is refilled in place, and no spare is used up.
  if (list) {
    AssignRun(*list, vectors);
    return;
  }
  // The largest spare list is the likeliest to hold them without growing.
  std::vector<Vector4> taken;
  if (!spareLists_.lists.empty()) {
    const auto largest =
        std::ranges::max_element(spareLists_.lists, {}, &std::vector<Vector4>::capacity);
    taken = std::move(*largest);
    spareLists_.lists.erase(largest);
  }
  AssignRun(taken, vectors);
  Set(id, std::move(taken));
}

void ShaderProperties::Assign(const ShaderProperties& other) {
  // Otherwise the clearing below would empty the very entries to be copied.
  if (&other == this) return;
  ClearKeepingMemory();
  for (const Entry& entry : other.entries_) {
    if (const auto* list = std::get_if<std::vector<Vector4>>(&entry.value)) {
      SetVectors(entry.id, *list);
    } else {
      // Needs no search for the id: the list was just emptied, and the other holds each id once.
      entries_.push_back(entry);
    }
  }
}

const ShaderProperties::Value* ShaderProperties::Find(int id) const {
  const auto entry = std::ranges::find(entries_, id, &Entry::id);
  // Points into the entries, so adding or clearing properties can invalidate it.
  return entry == entries_.end() ? nullptr : &entry->value;
}

}  // namespace kv

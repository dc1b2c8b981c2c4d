#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "bindings/aliases.h"
#include "engine/base/describe.h"
#include "script/class.h"

namespace kv {
namespace {

// The dictionary that scripts make as "DictIntStr". It gives its entries in the order in which
// they were added.
class DictIntStr final : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  std::vector<std::pair<int, std::string>> entries;
  std::unordered_map<int, std::size_t> positions;  // of each key in entries

  std::string* Find(int key) {
    const auto found = positions.find(key);
    return found == positions.end() ? nullptr : &entries[found->second].second;
  }
};

// What Comparer gives: the keys' equality, which is that of integers.
struct KeyComparer {
  static const Type kType;
  bool unused = false;  // a value type needs a value

  static bool Equals(const KeyComparer&, int a, int b) { return a == b; }
  static int GetHashCode(const KeyComparer&, int key) { return key; }
};

constexpr const char* kDuplicate = "An item with the same key has already been added.";
constexpr const char* kMissing = "The given key was not present in the dictionary.";

std::shared_ptr<DictIntStr> New() { return std::make_shared<DictIntStr>(); }
std::shared_ptr<DictIntStr> NewWithCapacity(int capacity) {
  if (capacity < 0) throw Error(ErrorKind::OutOfRange, "Non-negative number required.");
  auto dictionary = std::make_shared<DictIntStr>();
  dictionary->entries.reserve(static_cast<std::size_t>(capacity));
  return dictionary;
}

void Add(DictIntStr& d, int key, std::string value) {
  if (d.positions.contains(key)) throw Error(ErrorKind::Argument, kDuplicate);
  d.positions.emplace(key, d.entries.size());
  d.entries.emplace_back(key, std::move(value));
}
void Clear(DictIntStr& d) {
  d.entries.clear();
  d.positions.clear();
}
bool ContainsKey(DictIntStr& d, int key) { return d.Find(key) != nullptr; }
bool ContainsValue(const DictIntStr& d, const std::string& value) {
  return std::ranges::find(d.entries, value, &std::pair<int, std::string>::second) !=
         d.entries.end();
}
// The entries as a table from key to text, which is how a script stores or sends them.
std::unordered_map<int, std::string> GetObjectData(const DictIntStr& d) {
  return {d.entries.begin(), d.entries.end()};
}
// A dictionary here is whole as soon as it is made, so there is nothing left to do.
void OnDeserialization(DictIntStr&, const ScriptValue&) {}
bool Remove(DictIntStr& d, int key) {
  const auto found = d.positions.find(key);
  if (found == d.positions.end()) return false;
  d.entries.erase(d.entries.begin() + static_cast<std::ptrdiff_t>(found->second));
  d.positions.clear();
  for (std::size_t i = 0; i < d.entries.size(); ++i) d.positions.emplace(d.entries[i].first, i);
  return true;
}
bool TryGetValue(DictIntStr& d, int key, std::optional<std::string>& value) {
  const std::string* found = d.Find(key);
  if (found) value = *found;
  return found != nullptr;
}
int Count(const DictIntStr& d) { return static_cast<int>(d.entries.size()); }
KeyComparer Comparer(const DictIntStr&) { return {}; }
std::vector<int> Keys(const DictIntStr& d) {
  std::vector<int> keys;
  keys.reserve(d.entries.size());
  for (const auto& entry : d.entries) keys.push_back(entry.first);
  return keys;
}
std::vector<std::string> Values(const DictIntStr& d) {
  std::vector<std::string> values;
  values.reserve(d.entries.size());
  for (const auto& entry : d.entries) values.push_back(entry.second);
  return values;
}
std::string GetItem(DictIntStr& d, int key) {
  const std::string* found = d.Find(key);
  if (!found) throw Error(ErrorKind::NotFound, kMissing);
  return *found;
}
void SetItem(DictIntStr& d, int key, std::string value) {
  if (std::string* found = d.Find(key)) {
    *found = std::move(value);
  } else {
    Add(d, key, std::move(value));
  }
}

}  // namespace

const Type DictIntStr::kType = Describe<DictIntStr>("DictIntStr");
const Type KeyComparer::kType = Describe<KeyComparer>("DictIntStr.KeyComparer");

// The comparer's type comes with the dictionary's, as a nested type of it.
void Lua_DictIntStr::reg(lua_State* l) {
  script::Class<KeyComparer>(l, "DictIntStr.KeyComparer")
      .Method<&KeyComparer::Equals>("Equals")
      .Method<&KeyComparer::GetHashCode>("GetHashCode");
  script::Class<DictIntStr>(l, "DictIntStr")
      .Constructor<&New, &NewWithCapacity>()
      .Method<&Add>("Add")
      .Method<&Clear>("Clear")
      .Method<&ContainsKey>("ContainsKey")
      .Method<&ContainsValue>("ContainsValue")
      .Method<&GetObjectData>("GetObjectData")
      .Method<&OnDeserialization>("OnDeserialization")
      .Method<&Remove>("Remove")
      .Method<&TryGetValue>("TryGetValue")
      .GetItem<&GetItem>()
      .SetItem<&SetItem>()
      .Property<&Count>("Count")
      .Property<&Comparer>("Comparer")
      .Property<&Keys>("Keys")
      .Property<&Values>("Values");
}

}  // namespace kv

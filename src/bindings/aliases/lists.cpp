/*
 * Gives scripts a list of integers and a list of texts by registering one template of static
 * functions twice. A function takes the shared list as its argument, checks positions before using
 * them, and raises an Error for a bad one. Functions that alter the values also raise the list's
 * version; ForEach, RemoveAll and SortBy compare it around their calls into a script, so that a
 * change made meanwhile is noticed. The short forms of FindIndex and IndexOf work out the missing
 * arguments and hand over to the longest form.
 */
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "bindings/aliases.h"
#include "bindings/aliases/script_call.h"
#include "bindings/aliases/script_list.h"
#include "bindings/aliases/stable_merge_sort.h"
#include "engine/base/describe.h"
#include "script/class.h"

namespace kv {

// An explicit specialization has to be declared before its first use, so both stand ahead of the
// member template, and outside the unnamed namespace, which does not enclose ScriptList.
template <>
const Type ListInt::kType = Describe<ListInt>("ListInt");
template <>
const Type ListString::kType = Describe<ListString>("ListString");

namespace {

constexpr const char* kBadIndex =
    "Index was out of range. Must be non-negative and less than the size of the collection.";
constexpr const char* kBadRange =
    "Offset and length were out of bounds for the array or count is greater than the number of "
    "elements from index to the end of the source collection.";
constexpr const char* kChanged = "Collection was modified; enumeration operation may not execute.";

// The members, with the language's meaning: positions from 0, and an error for one out of range.
template <class T>
struct ListMembers {
  using List = ScriptList<T>;
  using Values = std::vector<T>;
  // What Find gives when nothing matches: 0, or nil for a text.
  using Found = std::conditional_t<std::is_same_v<T, std::string>, std::optional<T>, T>;

  static int Size(const List& list) { return static_cast<int>(list.items.size()); }

  // `endToo` also allows the place just past the last value, where an insertion may go. With 3
  // values, index 3 passes with it (3 > 3 is false) and raises without it (3 > 2).
  static void CheckIndex(const List& list, int index, bool endToo = false) {
    if (index < 0 || index > Size(list) - (endToo ? 0 : 1)) {
      throw Error(ErrorKind::OutOfRange, kBadIndex);
    }
  }
  static void CheckRange(const List& list, int index, int count) {
    // The count is subtracted from the size because index + count could overflow. With 5 values,
    // index 3 and count 2 pass (3 > 3 is false), while count 3 raises (3 > 2). Index 5 with count
    // 0 is a valid empty range.
    if (index < 0 || count < 0 || index > Size(list) - count) {
      throw Error(ErrorKind::OutOfRange, kBadRange);
    }
  }
  // Whatever alters the values has to call this, or a script's change during a walk goes
  // unnoticed. Replacing a value counts as a change; a new capacity does not.
  static void Changed(List& list) { ++list.version; }
  static void CheckUnchanged(const List& list, std::size_t version) {
    if (list.version != version) throw Error(ErrorKind::InvalidOperation, kChanged);
  }

  static std::shared_ptr<List> New() { return std::make_shared<List>(); }
  static std::shared_ptr<List> NewWithCapacity(int capacity) {
    if (capacity < 0) throw Error(ErrorKind::OutOfRange, "Non-negative number required.");
    auto list = std::make_shared<List>();
    // Only room is set aside: the size stays 0, so index 0 is out of range until a value is added.
    list->items.reserve(static_cast<std::size_t>(capacity));
    return list;
  }
  static std::shared_ptr<List> NewFrom(Values values) {
    return std::make_shared<List>(std::move(values));
  }

  static void Add(List& list, T value) {
    list.items.push_back(std::move(value));
    Changed(list);
  }
  static void AddRange(List& list, Values values) {
    InsertRange(list, Size(list), std::move(values));
  }
  static void AddList(List& list, const List& other) { AddRange(list, other.items); }
  // A copy of the values as they are now; later changes to the list do not show in it.
  static Values AsReadOnly(const List& list) { return list.items; }

  // The position of the value, or the complement of where it would go. The list must be sorted.
  static int BinarySearch(const List& list, const T& value) {
    // Stops at the first value that is not below the sought one, so among equals the first is
    // given. In [10, 20, 30], 20 gives 1, 25 gives ~2 = -3 and 40 gives ~3 = -4. Even ~0 is
    // negative, so the sign tells a hit from a miss.
    const auto found = std::ranges::lower_bound(list.items, value);
    if (found != list.items.end() && *found == value)
      return static_cast<int>(found - list.items.begin());
    return ~static_cast<int>(found - list.items.begin());
  }
  // Halving stays within the list, whatever the comparison answers.
  static int BinarySearchBy(const List& list, const T& value, const ScriptFunction& compare) {
    // The script may change the list while it compares, so the search reads a copy, and the
    // position refers to the list as it was at the start.
    const Values items = list.items;
    int low = 0;
    int high = static_cast<int>(items.size()) - 1;
    while (low <= high) {
      const int middle = low + (high - low) / 2;
      // The script gets the list's value first and the sought one second; an answer below zero
      // sends the search to the right of middle.
      const double order =
          ScriptCall(compare, items[static_cast<std::size_t>(middle)], value).Order();
      // Among equals this is whichever one the halving meets first: [7, 7, 7] gives 1, where
      // BinarySearch gives 0.
      if (order == 0) return middle;
      order < 0 ? low = middle + 1 : high = middle - 1;
    }
    return ~low;
  }

  static void Clear(List& list) {
    list.items.clear();
    Changed(list);
  }
  static bool Contains(const List& list, const T& value) {
    return std::ranges::find(list.items, value) != list.items.end();
  }

  // Each walk that calls a script goes over a copy, so that what the script does to the list
  // cannot take it out of bounds.
  static int FindIndexIn(const Values& items, int first, int count, const ScriptFunction& match) {
    for (int i = first; i < first + count; ++i) {
      if (ScriptCall(match, items[static_cast<std::size_t>(i)]).Truth()) return i;
    }
    return -1;
  }
  // Counts down from `last` over `count` values: last 4 and count 3 visit 4, 3 and 2. An empty
  // list comes as last -1 and count 0, and the loop does not run.
  static int FindLastIndexIn(const Values& items, int last, int count,
                             const ScriptFunction& match) {
    for (int i = last; i > last - count; --i) {
      if (ScriptCall(match, items[static_cast<std::size_t>(i)]).Truth()) return i;
    }
    return -1;
  }
  static bool Exists(const List& list, const ScriptFunction& match) {
    return FindIndex(list, match) >= 0;
  }
  static Found Find(const List& list, const ScriptFunction& match) {
    // The copy also keeps the found value readable when the script has removed it from the list.
    const Values items = list.items;
    const int found = FindIndexIn(items, 0, static_cast<int>(items.size()), match);
    // For integers a miss looks the same as a found 0; Exists or FindIndex tells the two apart.
    if (found < 0) return Found{};
    return items[static_cast<std::size_t>(found)];
  }
  static std::shared_ptr<List> FindAll(const List& list, const ScriptFunction& match) {
    // Nothing else holds this new list yet, so its values go in without raising a version.
    auto all = std::make_shared<List>();
    for (const T& value : Values(list.items)) {
      if (ScriptCall(match, value).Truth()) all->items.push_back(value);
    }
    return all;
  }
  static int FindIndex(const List& list, const ScriptFunction& match) {
    return FindIndexFromFor(list, 0, Size(list), match);
  }
  static int FindIndexFrom(const List& list, int first, const ScriptFunction& match) {
    // A first position past the end makes the count negative, which CheckRange refuses. One equal
    // to the size leaves an empty range, and the answer is -1.
    return FindIndexFromFor(list, first, Size(list) - first, match);
  }
  static int FindIndexFromFor(const List& list, int first, int count, const ScriptFunction& match) {
    CheckRange(list, first, count);
    return FindIndexIn(list.items, first, count, match);
  }
  static Found FindLast(const List& list, const ScriptFunction& match) {
    const Values items = list.items;
    const int found = FindLastIndexIn(items, static_cast<int>(items.size()) - 1,
                                      static_cast<int>(items.size()), match);
    if (found < 0) return Found{};
    return items[static_cast<std::size_t>(found)];
  }
  static int FindLastIndex(const List& list, const ScriptFunction& match) {
    return FindLastIndexIn(list.items, Size(list) - 1, Size(list), match);
  }
  static int FindLastIndexFrom(const List& list, int last, const ScriptFunction& match) {
    CheckIndex(list, last);
    return FindLastIndexIn(list.items, last, last + 1, match);
  }
  static void ForEach(List& list, const ScriptFunction& action) {
    // The version is compared after each call, so a change raises right after the action that made
    // it, before the next value is handed out. The list keeps that change. What the action returns
    // is ignored.
    const std::size_t version = list.version;
    for (const T& value : Values(list.items)) {
      const ScriptCall call(action, value);
      CheckUnchanged(list, version);
    }
  }
  static bool TrueForAll(const List& list, const ScriptFunction& match) {
    // The first value that fails ends the walk; an empty list gives true.
    for (const T& value : Values(list.items)) {
      if (!ScriptCall(match, value).Truth()) return false;
    }
    return true;
  }

  static std::shared_ptr<List> GetRange(const List& list, int index, int count) {
    CheckRange(list, index, count);
    const auto first = list.items.begin() + index;
    return std::make_shared<List>(Values(first, first + count));
  }

  static int IndexOfFromFor(const List& list, const T& value, int first, int count) {
    CheckRange(list, first, count);
    const auto begin = list.items.begin() + first;
    const auto found = std::find(begin, begin + count, value);
    // The position counts from the start of the list, not from `first`: looking for 4 in [4, 5, 4]
    // from 1 gives 2.
    return found == begin + count ? -1 : static_cast<int>(found - list.items.begin());
  }
  static int IndexOf(const List& list, const T& value) {
    return IndexOfFromFor(list, value, 0, Size(list));
  }
  static int IndexOfFrom(const List& list, const T& value, int first) {
    CheckIndex(list, first, true);
    return IndexOfFromFor(list, value, first, Size(list) - first);
  }
  static int LastIndexOfFrom(const List& list, const T& value, int last) {
    // Has to come before the check: for an empty list LastIndexOf passes -1, which CheckIndex
    // would refuse.
    if (list.items.empty()) return -1;
    CheckIndex(list, last);
    for (int i = last; i >= 0; --i) {
      if (list.items[static_cast<std::size_t>(i)] == value) return i;
    }
    return -1;
  }
  static int LastIndexOf(const List& list, const T& value) {
    return LastIndexOfFrom(list, value, Size(list) - 1);
  }

  static void Insert(List& list, int index, T value) {
    CheckIndex(list, index, true);
    list.items.insert(list.items.begin() + index, std::move(value));
    Changed(list);
  }
  // `values` is the function's own copy, so AddList and InsertList work when both lists are the
  // same one: [1, 2] added to itself gives [1, 2, 1, 2]. A vector must not be given a range of its
  // own elements to insert.
  static void InsertRange(List& list, int index, Values values) {
    CheckIndex(list, index, true);
    list.items.insert(list.items.begin() + index, values.begin(), values.end());
    Changed(list);
  }
  static void InsertList(List& list, int index, const List& other) {
    InsertRange(list, index, other.items);
  }

  // Only the first equal value goes; later duplicates stay.
  static bool Remove(List& list, const T& value) {
    const auto found = std::ranges::find(list.items, value);
    if (found == list.items.end()) return false;
    list.items.erase(found);
    Changed(list);
    return true;
  }
  // The script decides over a copy, and the list changes only once it has decided on everything.
  static int RemoveAll(List& list, const ScriptFunction& match) {
    const std::size_t version = list.version;
    Values kept;
    for (const T& value : Values(list.items)) {
      if (!ScriptCall(match, value).Truth()) kept.push_back(value);
    }
    // Storing `kept` would silently undo a change that the script made, so this raises instead and
    // leaves the list as the script left it.
    CheckUnchanged(list, version);
    const int removed = Size(list) - static_cast<int>(kept.size());
    list.items = std::move(kept);
    // The version rises even when nothing was removed.
    Changed(list);
    return removed;
  }
  static void RemoveAt(List& list, int index) {
    CheckIndex(list, index);
    list.items.erase(list.items.begin() + index);
    Changed(list);
  }
  static void RemoveRange(List& list, int index, int count) {
    CheckRange(list, index, count);
    list.items.erase(list.items.begin() + index, list.items.begin() + index + count);
    Changed(list);
  }

  static void Reverse(List& list) {
    std::ranges::reverse(list.items);
    Changed(list);
  }
  static void ReverseRange(List& list, int index, int count) {
    CheckRange(list, index, count);
    std::reverse(list.items.begin() + index, list.items.begin() + index + count);
    Changed(list);
  }
  static void Sort(List& list) {
    std::ranges::sort(list.items);
    Changed(list);
  }
  // The comparison may raise, contradict itself or change the list: the list then stays as it was,
  // and otherwise becomes a permutation of what it held.
  static void SortBy(List& list, const ScriptFunction& compare) {
    const std::size_t version = list.version;
    Values sorted = list.items;
    // Equal values keep their order, since the merge takes from the right run only when its value
    // is strictly below.
    StableMergeSort(sorted,
                    [&](const T& a, const T& b) { return ScriptCall(compare, a, b).Order() < 0; });
    CheckUnchanged(list, version);
    list.items = std::move(sorted);
    Changed(list);
  }

  static Values ToArray(const List& list) { return list.items; }
  // The values stay the same, so the version does too. The library may treat the shrinking as a
  // mere request.
  static void TrimExcess(List& list) { list.items.shrink_to_fit(); }

  static int Capacity(const List& list) { return static_cast<int>(list.items.capacity()); }
  static void SetCapacity(List& list, int capacity) {
    // The size is at least 0, so this refuses negative capacities as well, and the casts below get
    // no negative number.
    if (capacity < Size(list))
      throw Error(ErrorKind::OutOfRange, "capacity was less than the current size.");
    // reserve does not shrink a vector, so a smaller capacity needs a new one, filled and swapped
    // in. The capacity is at least the size, so assign fits in the room reserved.
    if (static_cast<std::size_t>(capacity) < list.items.capacity()) {
      Values copy;
      copy.reserve(static_cast<std::size_t>(capacity));
      copy.assign(list.items.begin(), list.items.end());
      list.items.swap(copy);
    } else {
      list.items.reserve(static_cast<std::size_t>(capacity));
    }
  }
  static T GetItem(const List& list, int index) {
    CheckIndex(list, index);
    return list.items[static_cast<std::size_t>(index)];
  }
  static void SetItem(List& list, int index, T value) {
    CheckIndex(list, index);
    list.items[static_cast<std::size_t>(index)] = std::move(value);
    // Replacing a value is a change too: a ForEach whose action sets an item of the same list
    // raises.
    Changed(list);
  }

  // Functions named together are the overloads of one script member and differ in their
  // parameters. Capacity can be set, while Count has only a getter. A new member stays unknown to
  // scripts until it is added here.
  static void Register(lua_State* l, const char* luaName) {
    using M = ListMembers;
    script::Class<List>(l, luaName)
        .template Constructor<&M::New, &M::NewWithCapacity, &M::NewFrom>()
        .template Method<&M::Add>("Add")
        .template Method<&M::AddList, &M::AddRange>("AddRange")
        .template Method<&M::AsReadOnly>("AsReadOnly")
        .template Method<&M::BinarySearch, &M::BinarySearchBy>("BinarySearch")
        .template Method<&M::Clear>("Clear")
        .template Method<&M::Contains>("Contains")
        .template Method<&M::Exists>("Exists")
        .template Method<&M::Find>("Find")
        .template Method<&M::FindAll>("FindAll")
        .template Method<&M::FindIndex, &M::FindIndexFrom, &M::FindIndexFromFor>("FindIndex")
        .template Method<&M::FindLast>("FindLast")
        .template Method<&M::FindLastIndex, &M::FindLastIndexFrom>("FindLastIndex")
        .template Method<&M::ForEach>("ForEach")
        .template Method<&M::GetRange>("GetRange")
        .template Method<&M::IndexOf, &M::IndexOfFrom, &M::IndexOfFromFor>("IndexOf")
        .template Method<&M::Insert>("Insert")
        .template Method<&M::InsertList, &M::InsertRange>("InsertRange")
        .template Method<&M::LastIndexOf, &M::LastIndexOfFrom>("LastIndexOf")
        .template Method<&M::Remove>("Remove")
        .template Method<&M::RemoveAll>("RemoveAll")
        .template Method<&M::RemoveAt>("RemoveAt")
        .template Method<&M::RemoveRange>("RemoveRange")
        .template Method<&M::Reverse, &M::ReverseRange>("Reverse")
        .template Method<&M::Sort, &M::SortBy>("Sort")
        .template Method<&M::ToArray>("ToArray")
        .template Method<&M::TrimExcess>("TrimExcess")
        .template Method<&M::TrueForAll>("TrueForAll")
        .template GetItem<&M::GetItem>()
        .template SetItem<&M::SetItem>()
        .template Property<&M::Capacity, &M::SetCapacity>("Capacity")
        .template Property<&M::Size>("Count");
  }
};

}  // namespace

// Both types get the same members; what differs is the value type, and with it what Find and
// FindLast give on a miss.
void Lua_ListInt::reg(lua_State* l) { ListMembers<int>::Register(l, "ListInt"); }
void Lua_ListString::reg(lua_State* l) { ListMembers<std::string>::Register(l, "ListString"); }

}  // namespace kv

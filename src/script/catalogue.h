// A description of every bound type and member, from which docs/script-api.md is written. The
// vocabulary of class.h records into it only while one is being taken, so that an ordinary start
// pays one test of a pointer for each type and member.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::script {

class Catalogue;

// Stands for a C++ type, so that a parameter can name the type's Lua name once that is known.
template <class T>
inline constexpr char kTypeKey = 0;
template <class T>
constexpr const void* KeyOf() {
  return &kTypeKey<T>;
}

// Writes one line for each overload of a member, or the type of a property.
using Describer = void (*)(const Catalogue& catalogue, std::vector<std::string>& lines);

class Catalogue {
 public:
  enum class TypeKind { Class, Value, Enumeration };
  enum class MemberKind { Constructor, Method, Static, Operator, Property, StaticProperty };

  struct Member {
    MemberKind kind;
    std::string name;
    Describer describe;
    bool read = false;  // for a property
    bool write = false;
  };

  struct Entry {
    std::string luaName;
    TypeKind kind;
    const void* key;
    const void* baseKey;  // null when there is no registered base
    bool again;           // registered before, by an earlier entry
    std::vector<Member> members;
    std::vector<std::pair<std::string, std::int64_t>> values;  // of an enumeration
  };

  struct List {
    std::string name;
    std::size_t first;  // of Entries()
    std::size_t count;
  };

  // The catalogue being taken, or null.
  static Catalogue* Current() { return current; }

  // Runs the offered lists in a Lua state of its own and describes what they register. Throws when
  // an entry fails.
  static Catalogue Take();

  const std::vector<List>& Lists() const { return lists_; }
  const std::vector<Entry>& Entries() const { return entries_; }

  // The member's overloads, or the property's type, in the words of the script API.
  std::vector<std::string> Describe(const Member& member) const;

  // The Lua name of a registered type; the fallback, which is remembered, for one that is not.
  std::string NameOf(const void* key, std::string_view fallback) const;
  // What members take or give that no entry registers; complete once every member is described.
  const std::set<std::string>& Unregistered() const { return unregistered_; }

  // Called by the vocabulary while entries run.
  void BeginType(std::string_view luaName, TypeKind kind, const void* key, const void* baseKey);
  void AddMember(Member member);
  void AddValue(std::string_view name, std::int64_t value);

 private:
  static inline Catalogue* current = nullptr;

  std::vector<List> lists_;
  std::vector<Entry> entries_;
  std::vector<std::pair<const void*, std::string>> names_;  // sorted by key
  mutable std::set<std::string> unregistered_;
};

}  // namespace kv::script

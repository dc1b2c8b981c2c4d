/*
 * Describes the bindings by really registering them in a temporary interpreter. While Take runs,
 * the static pointer current leads the binding vocabulary to this catalogue, which it fills
 * through BeginType, AddMember and AddValue. BeginType has to come first for each type, since the
 * other two append to the newest entry. Descriptions are worked out later, on request, when names_
 * knows every registered type.
 */
#include "script/catalogue.h"

#include <algorithm>
#include <memory>

#include "engine/base/error.h"
#include "script/interpreter.h"
#include "script/registration.h"
#include "script/type_tables.h"
#include "script/wrapper.h"

namespace kv::script {
namespace {

int SetUp(lua_State* l) {
  SetUpTypeTables(l);
  return 0;
}

int RunEntry(lua_State* l) {
  // The pointer is read before the stack is cleared, so that the entry starts without a stray
  // argument.
  const RegistrationFunction entry = *static_cast<RegistrationFunction*>(lua_touserdata(l, 1));
  lua_settop(l, 0);
  entry(l);
  return 0;
}

void Run(lua_State* l, lua_CFunction function, void* argument) {
  // The protected call turns a Lua error into a status with the message on top of the stack, which
  // is rethrown as a host exception.
  if (lua_cpcall(l, function, argument) != 0) {
    throw Error(ErrorKind::InvalidOperation, "registration failed: {}",
                ToText(l, -1).value_or("no reason given"));
  }
}

}  // namespace

Catalogue Catalogue::Take() {
  Catalogue catalogue;
  // The destructor clears current even when an entry throws. It sets null instead of restoring an
  // earlier value, so one Take must not run inside another.
  struct Taking {
    explicit Taking(Catalogue* taken) { current = taken; }
    ~Taking() { current = nullptr; }
  } taking(&catalogue);

  const auto interpreter = std::make_shared<Interpreter>();
  lua_State* l = interpreter->MainThread();
  Run(l, Checked<SetUp>, nullptr);
  for (const std::string_view name : kBindListNames) {
    BindList entries = OfferedBindList(name);
    const std::size_t first = catalogue.entries_.size();
    for (RegistrationFunction& entry : entries) Run(l, Checked<RunEntry>, &entry);
    // A list is a range of entries_: if 10 entries exist and this list adds 4, it is stored as
    // first 10, count 4.
    catalogue.lists_.push_back({std::string(name), first, catalogue.entries_.size() - first});
  }
  interpreter->Close();
  return catalogue;
}

std::vector<std::string> Catalogue::Describe(const Member& member) const {
  std::vector<std::string> lines;
  member.describe(*this, lines);
  return lines;
}

std::string Catalogue::NameOf(const void* key, std::string_view fallback) const {
  const auto found =
      std::ranges::lower_bound(names_, key, {}, &decltype(names_)::value_type::first);
  // lower_bound gives the first key that is not smaller, so an unregistered key can land on a
  // neighbour.
  if (found != names_.end() && found->first == key) return found->second;
  unregistered_.emplace(fallback);
  return std::string(fallback);
}

void Catalogue::BeginType(std::string_view luaName, TypeKind kind, const void* key,
                          const void* baseKey) {
  const auto found =
      std::ranges::lower_bound(names_, key, {}, &decltype(names_)::value_type::first);
  const bool again = found != names_.end() && found->first == key;
  // Inserting at the found place keeps names_ sorted for the binary search. A type registered
  // twice gets two entries, but NameOf goes on giving its first name.
  if (!again) names_.emplace(found, key, luaName);
  entries_.push_back({std::string(luaName), kind, key, baseKey, again, {}, {}});
}

void Catalogue::AddMember(Member member) {
  std::vector<Member>& members = entries_.back().members;
  // A value type's default constructor gives way to the constructors that its binding names.
  if (member.kind == MemberKind::Constructor) {
    std::erase_if(members, [](const Member& m) { return m.kind == MemberKind::Constructor; });
  }
  members.push_back(std::move(member));
}

void Catalogue::AddValue(std::string_view name, std::int64_t value) {
  entries_.back().values.emplace_back(name, value);
}

}  // namespace kv::script

/*
 * Keeps one process-wide list of type descriptors, which add themselves as they are constructed,
 * and answers lookups by name from it. Messages are looked up along the chain of base classes
 * instead.
 */
#include "engine/base/type.h"

#include <algorithm>

#include "engine/base/error.h"

namespace kv {
namespace {

std::vector<const Type*>& AllTypes() {
  // A local static is made on first use, so descriptors in any source file can register during
  // static initialisation, whichever file goes first.
  static std::vector<const Type*> types;
  return types;
}

}  // namespace

const Type Reflected::kType{{.name = "Engine.Reflected"}};
const Type PlainObject::kType{{.name = "Engine.PlainObject", .base = &Reflected::kType}};

// The index is taken before the push, so it equals the position in the list.
Type::Type(TypeInfo info) : info_(std::move(info)), index_(AllTypes().size()) {
  AllTypes().push_back(this);
}

const Type* Type::Find(std::string_view name) {
  const auto& types = AllTypes();
  auto found = std::ranges::find(types, name, &Type::Name);
  // Among equal short names the first one registered wins.
  if (found == types.end()) found = std::ranges::find(types, name, &Type::ShortName);
  return found == types.end() ? nullptr : *found;
}

std::size_t Type::Count() { return AllTypes().size(); }

// Without a dot, npos + 1 wraps to 0 and the whole name is returned.
std::string_view Type::ShortName() const { return Name().substr(Name().rfind('.') + 1); }

const MessageEntry* Type::FindMessage(std::string_view name) const {
  for (const Type* type = this; type; type = type->info_.base) {
    const auto& messages = type->info_.messages;
    const auto found = std::ranges::find(messages, name, &MessageEntry::name);
    if (found != messages.end()) return &*found;
  }
  return nullptr;
}

std::unique_ptr<Reflected> Type::Create() const {
  if (!info_.factory) throw Error(ErrorKind::InvalidOperation, "{} cannot be created", Name());
  return info_.factory();
}

}  // namespace kv

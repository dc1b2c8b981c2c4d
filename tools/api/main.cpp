// kvapi: prints the script API in Markdown, as the registration lists enter it into a Lua state.
// Anything that a member takes or gives but no list registers is named on standard error.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "bindings/bind_lists.h"
#include "script/catalogue.h"

namespace kv {
namespace {

using script::Catalogue;

constexpr std::string_view kPreamble = R"(# Script API

Every type that scripts can reach, in the order in which the four registration lists enter them
at start-up, with its base and its members. `scripts/api-doc` writes this file from the lists
themselves, and a test fails when it is out of date: do not edit it by hand.

How to call what is listed is told in [scripting.md](scripting.md): `T(...)` makes a `T`,
`object:Name(...)` calls a method, `T.Name(...)` a static member, and properties are read and
assigned as fields. Each overload of a member has its own line. Parameters are typed as `number`,
`integer`, `boolean`, `string`, `function`, `table`, `any`, `type` (a type table), a registered
type's Lua name (also for an enumeration, whose values pass as integers), `list of` what crosses
as an array from 1, `or nil` where nil is allowed, `out` for a position whose value comes back
as a further result, and `ref` for one that is also read. Host objects may be given as nil unless
they are required.
)";

std::string_view KindText(Catalogue::TypeKind kind) {
  switch (kind) {
    case Catalogue::TypeKind::Class: return "class";
    case Catalogue::TypeKind::Value: return "value type";
    case Catalogue::TypeKind::Enumeration: return "enumeration";
  }
  return "";
}

std::string_view KindText(const Catalogue::Member& member) {
  using Kind = Catalogue::MemberKind;
  switch (member.kind) {
    case Kind::Constructor: return "constructor";
    case Kind::Method: return "method";
    case Kind::Static: return "static";
    case Kind::Operator: return "operator";
    case Kind::Property: break;
    case Kind::StaticProperty: break;
  }
  const bool isStatic = member.kind == Kind::StaticProperty;
  if (member.read && member.write)
    return isStatic ? "static property, read and write" : "property, read and write";
  if (member.read) return isStatic ? "static property, read" : "property, read";
  if (member.write) return isStatic ? "static property, write" : "property, write";
  return isStatic ? "static property, neither" : "property, neither";
}

void WriteEntry(const Catalogue& catalogue, const Catalogue::Entry& entry, std::size_t position) {
  std::printf("\n### %s\n\n%zu: %s", entry.luaName.c_str(), position,
              std::string(KindText(entry.kind)).c_str());
  if (entry.baseKey) {
    std::printf(", base `%s`", catalogue.NameOf(entry.baseKey, "?").c_str());
  }
  std::printf(".\n");
  if (entry.kind == Catalogue::TypeKind::Enumeration) {
    std::string values;
    for (const auto& [name, value] : entry.values) {
      values += values.empty() ? "\n" : ", ";
      values += "`" + name + "` " + std::to_string(value);
    }
    std::printf("%s\n", values.c_str());
    return;
  }
  if (entry.members.empty()) return;
  std::printf("\n| member | kind | takes and gives |\n|---|---|---|\n");
  for (const Catalogue::Member& member : entry.members) {
    const std::string name =
        member.kind == Catalogue::MemberKind::Constructor ? entry.luaName : member.name;
    for (const std::string& line : catalogue.Describe(member)) {
      std::printf("| `%s` | %s | `%s` |\n", name.c_str(), std::string(KindText(member)).c_str(),
                  line.c_str());
    }
  }
}

int Run() {
  OfferBindLists();
  const Catalogue catalogue = Catalogue::Take();
  std::printf("%s", kPreamble.data());
  for (const Catalogue::List& list : catalogue.Lists()) {
    std::printf("\n## %s\n\n%zu entries.\n", list.name.c_str(), list.count);
    std::string again;
    for (std::size_t i = 0; i < list.count; ++i) {
      const Catalogue::Entry& entry = catalogue.Entries()[list.first + i];
      if (entry.again) {
        again += again.empty() ? "\nRegistered again, as above: " : ", ";
        again += "`" + entry.luaName + "`";
      } else {
        WriteEntry(catalogue, entry, i);
      }
    }
    if (!again.empty()) std::printf("%s.\n", again.c_str());
  }
  for (const std::string& name : catalogue.Unregistered()) {
    std::fprintf(stderr, "kvapi: no list registers %s\n", name.c_str());
  }
  return 0;
}

}  // namespace
}  // namespace kv

int main() {
  try {
    return kv::Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kvapi: %s\n", error.what());
    return 1;
  }
}

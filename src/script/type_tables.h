// Builds the tables through which scripts reach one type.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/type.h"

struct lua_State;

namespace kv::script {

// While it lives, the type table, the static table and the instance table are on the stack; its
// destructor links and stores them.
class TypeTables {
 public:
  using CFunction = int (*)(lua_State*);
  enum class Table { Static, Instance };

  // The base must have been registered before, or the type inherits nothing. Instances of a type
  // that owns nothing are spared a finalizer, which would double their cost.
  TypeTables(lua_State* l, std::string_view luaName, const Type& type, const Type* base,
             bool ownsNothing);
  TypeTables(const TypeTables&) = delete;
  TypeTables& operator=(const TypeTables&) = delete;
  ~TypeTables();

  void AddFunction(Table table, const char* name, CFunction function);
  void AddProperty(Table table, const char* name, CFunction getter, CFunction setter);
  void SetConstructor(CFunction constructor) { constructor_ = constructor; }

 private:
  int IndexOf(Table table) const { return typeTable_ + (table == Table::Static ? 1 : 2); }
  void LinkToBase();
  void CompleteInstanceTable();
  void CompleteStaticTable();

  lua_State* l_;
  std::string_view luaName_;
  const Type& type_;
  const Type* base_;
  bool ownsNothing_;
  int typeTable_;
  CFunction constructor_ = nullptr;
};

// Pushes the table at a dotted path from the globals, making what is missing on the way.
void OpenTable(lua_State* l, std::string_view luaName);

// The base set-up of a state: member lookup, operator dispatch and the base-object table.
void SetUpTypeTables(lua_State* l);

}  // namespace kv::script

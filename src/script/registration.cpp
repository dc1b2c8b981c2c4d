#include "script/registration.h"

#include <lua.hpp>
#include <map>

#include "script/wrapper.h"

namespace kv::script {
namespace {

constexpr int kFirstProgress = 2;

std::map<std::string, BindList (*)(), std::less<>> offeredLists;

BindList GatherEntries() {
  BindList entries;
  for (const std::string_view name : kBindListNames) {
    const BindList list = OfferedBindList(name);
    entries.insert(entries.end(), list.begin(), list.end());
  }
  return entries;
}

// What an entry leaves on the stack is passed on, for the stack check to find.
int RunEntry(lua_State* l) {
  const RegistrationFunction entry = *static_cast<RegistrationFunction*>(lua_touserdata(l, 1));
  lua_settop(l, 0);
  entry(l);
  return lua_gettop(l);
}

}  // namespace

void OfferBindList(std::string_view name, BindList (*getBindList)()) {
  offeredLists.insert_or_assign(std::string(name), getBindList);
}

BindList OfferedBindList(std::string_view name) {
  const auto offered = offeredLists.find(name);
  return offered == offeredLists.end() ? BindList() : offered->second();
}

RegistrationRun::RegistrationRun(lua_State* l) : worker_([this, l] { Run(l); }) {}

void RegistrationRun::Wait() {
  if (worker_.joinable()) worker_.join();
}

int RegistrationRun::ProgressAfter(std::size_t entry, std::size_t entries) {
  const float share = static_cast<float>(entry) / static_cast<float>(entries);
  return kFirstProgress + static_cast<int>(static_cast<double>(share) * (kDone - kFirstProgress));
}

void RegistrationRun::Run(lua_State* l) {
  BindList entries = GatherEntries();
  progress_.store(kFirstProgress, std::memory_order_release);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    lua_pushcfunction(l, Checked<RunEntry>);
    lua_pushlightuserdata(l, &entries[i]);
    if (lua_pcall(l, 1, LUA_MULTRET, 0) != 0) {
      failure_ = "registration entry " + std::to_string(i) + " failed: ";
      failure_ += ToText(l, -1).value_or("no reason given");
      progress_.store(kFailed, std::memory_order_release);
      return;
    }
    progress_.store(ProgressAfter(i, entries.size()), std::memory_order_release);
  }
  progress_.store(kDone, std::memory_order_release);
}

}  // namespace kv::script

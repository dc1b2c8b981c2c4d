// One Lua state and the host's references into it. Private to this folder.
#pragma once

#include <cstddef>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/type.h"

namespace kv::script {

// Our integer keys in the registry. The instance tables follow, by type index, and then the
// references.
enum RegistrySlot {
  kInterpreterSlot = 1,
  kErrorHandlerSlot,
  kObjectCacheSlot,  // host object -> its userdata, held weakly
  kTypeOfTableSlot,  // type table -> its Type
  kMembersSlot,      // what lua/members.lua returned
  kBaseObjectSlot,   // the functions that every host object has
  kUnboundTypeSlot,  // the instance table of objects whose type is not registered
  kFirstInstanceTableSlot,
};

inline int InstanceTableSlot(const Type& type) {
  return kFirstInstanceTableSlot + static_cast<int>(type.Index());
}

// It outlives its state for as long as any handle refers to it.
class Interpreter : public std::enable_shared_from_this<Interpreter> {
 public:
  // The typed callback that was made for a script function.
  struct CallbackRecord {
    const Type* kind = nullptr;
    std::weak_ptr<void> adapter;
  };

  Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;
  ~Interpreter();

  static Interpreter& Of(lua_State* l);

  bool IsOpen() const { return open_; }
  lua_State* MainThread() const { return main_; }
  // While a script is running, the state itself goes when the outermost call returns.
  void Close();

  // Brackets every call into Lua.
  void EnterCall();
  void LeaveCall();
  // The Lua stack of the running script; empty when none runs.
  static std::string CurrentStackTrace();

  int AddReference(lua_State* l, int at);
  // From any thread; other threads' releases wait for ReleaseQueued.
  void ReleaseReference(int slot, const void* value);
  void ReleaseQueued();
  std::size_t ReferenceCount() const { return referenceCount_; }

  CallbackRecord& RecordOf(const void* function) { return records_[function]; }

  // Logs an error, once for each change, when someone has left values on the stack.
  void CheckStackBalance();

 private:
  void FreeState();

  lua_State* main_;
  bool open_ = true;
  int callDepth_ = 0;
  Interpreter* caller_ = nullptr;         // whose script was running when ours was entered
  std::shared_ptr<Interpreter> closing_;  // ourselves, until the running script has returned
  int recordedTop_ = 0;

  int nextSlot_;
  std::vector<int> freeSlots_;
  std::size_t referenceCount_ = 0;
  std::unordered_map<const void*, CallbackRecord> records_;

  std::mutex queueMutex_;
  std::vector<std::pair<int, const void*>> queuedReleases_;
};

// What the copies of one ScriptHandle share.
class Reference {
 public:
  Reference(lua_State* l, int at);
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  ~Reference() { Release(); }

  void Release();
  bool IsReleased() const { return slot == LUA_NOREF; }

  const std::shared_ptr<Interpreter> interpreter;
  const void* const value;  // its identity, which is stable while it is held
  int slot;
};

// Compiles one of the layer's own scripts in lua/ and pushes it.
void PushLayerScript(lua_State* l, std::string_view fileName);

}  // namespace kv::script

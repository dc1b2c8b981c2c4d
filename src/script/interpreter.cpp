/*
 * Owns a Lua state, counts the calls into it and hands out registry slots for the values that the
 * host holds. A slot passes from AddReference to a Reference and back through ReleaseReference, on
 * the main thread at once and from other threads by way of a locked queue. The call depth decides
 * when a closed state may really be freed, so EnterCall and LeaveCall must stay paired.
 */
#include "script/interpreter.h"

#include <algorithm>
#include <utility>

#include "engine/base/embedded_file.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/main_thread.h"

namespace kv {
std::span<const EmbeddedFile> LayerScripts();
}

namespace kv::script {
namespace {

// Scripts and host calling each other deeper than this would soon exhaust the C++ stack.
constexpr int kMaxCallDepth = 100;

Interpreter* running = nullptr;

}  // namespace

// References start behind the instance tables: those begin at slot 8, so with 100 types they take
// 8 to 107 and the first reference gets 108.
Interpreter::Interpreter()
    : main_(luaL_newstate()), nextSlot_(kFirstInstanceTableSlot + static_cast<int>(Type::Count())) {
  if (!main_) throw Error(ErrorKind::InvalidOperation, "cannot create a Lua state");
  luaL_openlibs(main_);
  // Without gaps, the slots stay in the registry's array part.
  for (int slot = 1; slot < nextSlot_; ++slot) {
    lua_pushboolean(main_, false);
    lua_rawseti(main_, LUA_REGISTRYINDEX, slot);
  }
  lua_pushlightuserdata(main_, this);
  lua_rawseti(main_, LUA_REGISTRYINDEX, kInterpreterSlot);
}

Interpreter::~Interpreter() { FreeState(); }

Interpreter& Interpreter::Of(lua_State* l) {
  lua_rawgeti(l, LUA_REGISTRYINDEX, kInterpreterSlot);
  auto* interpreter = static_cast<Interpreter*>(lua_touserdata(l, -1));
  lua_pop(l, 1);
  return *interpreter;
}

void Interpreter::Close() {
  open_ = false;
  if (callDepth_ == 0) {
    FreeState();
  } else {
    closing_ = shared_from_this();
  }
}

// Closing the state runs finalizers, which may release references; with open_ already false,
// ReleaseReference leaves the dying state alone. main_ is emptied as well, so the destructor can
// call this again without harm.
void Interpreter::FreeState() {
  open_ = false;
  if (main_) lua_close(std::exchange(main_, nullptr));
  records_.clear();
}

void Interpreter::EnterCall() {
  // Thrown before anything is counted, so a refused call must not be followed by LeaveCall. A
  // hundred nested calls are allowed, and the next one fails.
  if (callDepth_ == kMaxCallDepth) {
    throw Error(ErrorKind::InvalidOperation, "scripts and host call each other too deeply");
  }
  if (callDepth_++ == 0) caller_ = std::exchange(running, this);
}

void Interpreter::LeaveCall() {
  if (--callDepth_ > 0) return;
  running = caller_;
  if (closing_) {
    // closing_ may be the last owner. Moved into a local, it keeps this object alive until
    // FreeState has finished.
    const auto keptUntilFreed = std::move(closing_);
    FreeState();
  }
}

std::string Interpreter::CurrentStackTrace() {
  lua_Debug frame;
  if (!running || !lua_getstack(running->main_, 0, &frame)) return {};
  lua_State* l = running->main_;
  luaL_traceback(l, l, nullptr, 0);
  std::string trace = lua_tostring(l, -1);
  lua_pop(l, 1);
  return trace;
}

int Interpreter::AddReference(lua_State* l, int at) {
  if (freeSlots_.empty()) freeSlots_.push_back(nextSlot_++);
  const int slot = freeSlots_.back();
  freeSlots_.pop_back();
  lua_pushvalue(l, at);
  lua_rawseti(l, LUA_REGISTRYINDEX, slot);
  ++referenceCount_;
  return slot;
}

void Interpreter::ReleaseReference(int slot, const void* value) {
  if (!kv::MainThread::IsCurrent()) {
    const std::lock_guard lock(queueMutex_);
    queuedReleases_.emplace_back(slot, value);
    return;
  }
  if (!open_) return;
  // False instead of nil keeps the slot filled until it is used again.
  lua_pushboolean(main_, false);
  lua_rawseti(main_, LUA_REGISTRYINDEX, slot);
  freeSlots_.push_back(slot);
  --referenceCount_;
  const auto record = records_.find(value);
  // Records are keyed by address, which Lua may give to another function once this one is
  // collected, so a record without a living adapter has to go.
  if (record != records_.end() && record->second.adapter.expired()) records_.erase(record);
}

void Interpreter::ReleaseQueued() {
  std::unique_lock lock(queueMutex_);
  // Taken out under the lock and worked through after it is dropped, because ReleaseReference
  // locks the same mutex when it has to queue.
  const auto releases = std::exchange(queuedReleases_, {});
  lock.unlock();
  for (const auto& [slot, value] : releases) ReleaseReference(slot, value);
}

void Interpreter::CheckStackBalance() {
  if (!open_ || callDepth_ > 0 || lua_gettop(main_) == recordedTop_) return;
  recordedTop_ = lua_gettop(main_);
  Log::Error("Some function not remove temp value from lua stack. You should fix it.");
}

Reference::Reference(lua_State* l, int at)
    : interpreter(Interpreter::Of(l).shared_from_this()),
      value(lua_topointer(l, at)),
      slot(interpreter->AddReference(l, at)) {}

void Reference::Release() {
  // The slot is marked as released before it is given back, so a second Release does nothing.
  if (!IsReleased()) interpreter->ReleaseReference(std::exchange(slot, LUA_NOREF), value);
}

void PushLayerScript(lua_State* l, std::string_view fileName) {
  const auto scripts = LayerScripts();
  const auto found = std::ranges::find(scripts, fileName, &EmbeddedFile::path);
  if (found == scripts.end()) throw Error(ErrorKind::NotFound, "no layer script {}", fileName);
  // The brackets tell the error handler that a frame is ours and not the game's.
  const std::string name = fmt::format("=[{}]", fileName);
  // Only compiles; the chunk is left on the stack for the caller to run. The leading "=" makes Lua
  // show the rest of the name unchanged, as in "[timer.lua]".
  if (luaL_loadbuffer(l, found->content.data(), found->content.size(), name.c_str()) != 0) {
    throw Error(ErrorKind::Format, lua_tostring(l, -1));
  }
}

}  // namespace kv::script

// The host's dealings with the scripts: starting them, and the calls that it makes into them.
#include <utility>

#include "engine/assets/resources.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/scene/game_time.h"
#include "host/core/kv_game_main.h"
#include "host/world/capture_camera.h"
#include "host/world/kw_camera.h"

namespace kv {
namespace {

constexpr std::string_view kMainScript = "lua/main";

// Names the script by its file's path if the resource can be read, otherwise by its resource name.
// The view into the path stays valid because file lives until the message is built.
[[noreturn]] void FailMainScript(ErrorKind kind, std::string_view problem) {
  const auto file = Resources::ReadText(kMainScript);
  throw Error(kind, "{}: {}", file ? std::string_view(file->path) : kMainScript, problem);
}

ScriptTable MainTableOf(const ScriptValue& result) {
  if (const auto* table = result.As<ScriptTable>()) return *table;
  if (result.IsNil()) {
    // The server gives nil both for a script without main and for a main that returns nothing.
    FailMainScript(ErrorKind::NullReference,
                   "there is no global function main, or it returned nothing: it must return a "
                   "table");
  }
  // Reached for values such as a number or a string, which are neither a table nor nil.
  FailMainScript(ErrorKind::InvalidCast,
                 fmt::format("main must return a table, not {}", result.ToText()));
}

// A missing key gives an empty function, which the host's callbacks test for before each call. A
// value of another type is an error: Update = 5 stops the start instead of being ignored.
ScriptFunction OptionalFunction(const ScriptTable& mainTable, std::string_view key) {
  const ScriptValue value = mainTable.Get(key);
  if (const auto* function = value.As<ScriptFunction>()) return *function;
  if (value.IsNil()) return {};
  FailMainScript(ErrorKind::InvalidCast,
                 fmt::format("\"{}\" must be a function, not {}", key, value.ToText()));
}

}  // namespace

void KvGameMain::_initLua() {
  Log::Info("KvMain init script::Server");
  lua_server = std::make_unique<script::Server>();
  // Set before Init, because _startLuaMain, which Init calls on completion, sets the stage itself
  // and must have the last word.
  luaStage_ = LuaStage::Registering;
  const Action onComplete = [this] { _startLuaMain(); };
  lua_server->Init(nullptr, onComplete, script::Server::kBasicFlags);
}

void KvGameMain::_startLuaMain() {
  Log::Info("KvMain start lua/main");
  luaStage_ = LuaStage::Failed;  // unless the last line is reached
  const auto result = lua_server->Start(kMainScript);
  if (!result) return;  // the server has logged why

  // A throw from here on leaves the stage at Failed.
  lua_main = MainTableOf(*result);
  lua_onDestroy = OptionalFunction(lua_main, "OnDestroy");
  lua_update = OptionalFunction(lua_main, "Update");
  lua_lateUpdate = OptionalFunction(lua_main, "LateUpdate");
  lua_fixedUpdate = OptionalFunction(lua_main, "FixedUpdate");
  luaStage_ = LuaStage::Running;
}

void KvGameMain::OnFrame() {
  // The scripts go first, so that both cameras update after this frame's script changes. The
  // cameras are updated even when there is no Update function.
  if (lua_update) lua_update();
  KwCamera::DoUpdate(Time::DeltaTime());
  CaptureCamera::DoUpdate(Time::DeltaTime());
}

void KvGameMain::OnLateFrame() {
  if (lua_lateUpdate) lua_lateUpdate();
}

void KvGameMain::OnFixedStep() {
  if (lua_fixedUpdate) lua_fixedUpdate();
}

// Replaces both functions together; an empty one turns its call off.
void KvGameMain::RegisterPauseAndResumeFunc(KvGameMain& host, ScriptFunction pauseFunc,
                                            ScriptFunction resumeFunc) {
  host.onPause = std::move(pauseFunc);
  host.onResume = std::move(resumeFunc);
}

void KvGameMain::OnPause(bool paused) {
  // A copy, since the script may register new functions from inside this call, and that would
  // replace the one still running.
  const ScriptFunction function = paused ? onPause : onResume;
  if (!function) return;
  Log::Write(LogType::Log, paused ? "onPause.call()" : "onResume.call()");
  function();
}

void KvGameMain::Delay(float time, ScriptFunction fn) {
  // An empty script function becomes a null action, not an action that wraps an empty function.
  DelayX(time, fn ? Action(std::move(fn)) : nullptr);
}

void KvGameMain::DelayX(float time, Action action) {
  StartRoutine(DelayCall(time, std::move(action)));
}

// Both parameters are taken by value, because the coroutine uses onComplete after the wait, when
// the caller's own objects may be gone.
Routine KvGameMain::DelayCall(float time, Action onComplete) {
  co_await WaitSeconds{time};
  onComplete();
}

void KvGameMain::GC_Collect() {
  // Does nothing in the middle of a restart or before Lua has started.
  if (instance && instance->lua_server) instance->lua_server->CollectGarbage();
}

}  // namespace kv

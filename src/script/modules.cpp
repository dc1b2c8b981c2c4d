/*
 * Gives the layer's Lua modules their native functions and runs each module once. Scripts reach
 * timers through After and WhenDone, which start a routine on the runner and return its id for
 * Cancel. OpenModules does the set-up inside a protected call, so an error in a module is logged
 * by Run instead of leaving as an exception.
 */
#include "script/modules.h"

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "script/error_report.h"
#include "script/interpreter.h"
#include "script/runner.h"
#include "script/type_tables.h"
#include "script/wrapper.h"

namespace kv::script {
namespace {

constexpr std::string_view kModules[] = {"timer.lua", "routine.lua", "utilities.lua", "loader.lua"};

// Both parameters are taken by value because they then live in the coroutine's frame; references
// could dangle once the caller has returned and the wait goes on.
template <class Wait>
Routine CallAfter(Wait wait, ScriptFunction function) {
  co_await wait;
  function();
}

RoutineId After(Behaviour& runner, float seconds, ScriptFunction function) {
  return runner.StartRoutine(CallAfter(WaitSeconds{seconds}, std::move(function)));
}

RoutineId WhenDone(Behaviour& runner, AsyncOperation& request, ScriptFunction function) {
  // The routine holds this shared pointer, so the request stays alive until it is done, even if
  // the script drops it.
  auto shared = std::static_pointer_cast<AsyncOperation>(request.shared_from_this());
  return runner.StartRoutine(CallAfter(std::move(shared), std::move(function)));
}

void Cancel(Behaviour& runner, const RoutineId& routine) { runner.StopRoutine(routine); }

void LogInfo(std::string text) { Log::Write(LogType::Log, std::move(text)); }

int LogError(lua_State* l) {
  LogScriptError(l);
  return 0;
}

// Gives the source and the path, or nothing.
int ReadScript(lua_State* l) {
  const auto script = Resources::ReadText(CheckBytes(l, 1));
  if (!script) return 0;
  Push(l, script->content);
  Push(l, script->path);
  return 2;
}

OutPlaceholder MakeOutPlaceholder() { return {}; }

template <auto kFunction>
constexpr CFunction kNative = Checked<Wrapper<void, 1, kFunction>::Call>;

constexpr luaL_Reg kNatives[] = {{"After", kNative<After>},
                                 {"WhenDone", kNative<WhenDone>},
                                 {"Cancel", kNative<Cancel>},
                                 {"LogInfo", kNative<LogInfo>},
                                 {"LogError", Checked<LogError>},
                                 {"DescribeError", DescribeError},
                                 {"ReadScript", Checked<ReadScript>},
                                 {"MakeOutPlaceholder", kNative<MakeOutPlaceholder>},
                                 {nullptr, nullptr}};

// Takes the runner. Each module is given the native functions and the runner.
int RunModules(lua_State* l) {
  lua_newtable(l);
  luaL_register(l, nullptr, kNatives);
  OpenTable(l, "Script");
  for (const std::string_view module : kModules) {
    PushLayerScript(l, module);
    lua_pushvalue(l, 2);
    lua_pushvalue(l, 1);
    lua_call(l, 2, 0);
  }
  return 0;
}

}  // namespace

void OpenModules(Interpreter& interpreter, Runner& runner) {
  ProtectedCall call(interpreter, Checked<RunModules>);
  Push(call.State(), runner);
  call.Run();
}

}  // namespace kv::script

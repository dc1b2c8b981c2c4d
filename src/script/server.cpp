#include "script/server.h"

#include <algorithm>
#include <thread>

#include "engine/assets/resources.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "script/error_report.h"
#include "script/interpreter.h"
#include "script/modules.h"
#include "script/registration.h"
#include "script/runner.h"
#include "script/type_tables.h"
#include "script/wrapper.h"

namespace kv::script {
namespace {

constexpr int kScriptsNeverStarted = 1;

int SetUpState(lua_State* l) {
  lua_pushcfunction(l, DescribeError);
  lua_rawseti(l, LUA_REGISTRYINDEX, kErrorHandlerSlot);
  SetUpTypeTables(l);
  return 0;
}

// Takes a compiled script: runs it, and then the global main when there is one.
int RunMain(lua_State* l) {
  lua_call(l, 0, 0);
  lua_getglobal(l, "main");
  if (!lua_isnil(l, -1)) lua_call(l, 0, 1);
  return 1;
}

int CollectAll(lua_State* l) {
  lua_gc(l, LUA_GCCOLLECT, 0);
  return 0;
}

// Polls without pause, and lets one frame pass for each new even progress value. However quick the
// worker is, the run never completes in the frame that began it.
Routine AwaitRegistration(std::shared_ptr<RegistrationRun> run, Callback<void(int)> onProgress,
                          Action complete) {
  int last = 0;
  do {
    const int progress = run->Progress();
    if (progress == RegistrationRun::kFailed) {
      Log::Write(LogType::Error, run->FailureText());
      Application::Quit(kScriptsNeverStarted);
      co_return;
    }
    onProgress(progress);
    if (progress == last || progress % 2 != 0) {
      std::this_thread::yield();
    } else {
      last = progress;
      co_await NextFrame{};
    }
  } while (last == 0 || run->Progress() != RegistrationRun::kDone);
  onProgress(RegistrationRun::kDone);
  complete();
}

}  // namespace

Server::Server() : interpreter_(std::make_shared<Interpreter>()) {
  Log::SetStackTraceSource(Interpreter::CurrentStackTrace);
}

Server::~Server() { Close(); }

void Server::Init(Callback<void(int)> onProgress, Action onComplete, int /*flags*/) {
  runner_ = Runner::FindOrCreate();
  lua_State* l = interpreter_->MainThread();
  if (lua_cpcall(l, Checked<SetUpState>, nullptr) != 0) {
    throw Error(ErrorKind::InvalidOperation, "cannot set up Lua: {}", lua_tostring(l, -1));
  }
  registration_ = std::make_shared<RegistrationRun>(l);
  waiter_ = runner_->StartRoutine(AwaitRegistration(registration_, std::move(onProgress),
                                                    [this, onComplete] { Complete(onComplete); }));
}

void Server::Complete(const Action& onComplete) {
  registration_ = nullptr;
  OpenModules(*interpreter_, *runner_);
  runner_->StartTicking(interpreter_);

  const auto interpreter = interpreter_;  // the callback may well destroy this server
  onComplete.Notify();
  interpreter->CheckStackBalance();
}

bool Server::IsRegistering() const { return registration_ && waiter_; }

std::optional<ScriptValue> Server::Start(std::string_view script) {
  std::string name(script);
  std::ranges::replace(name, '.', '/');
  const auto file = Resources::ReadText(name);
  if (!file) {
    Log::Error("there is no built-in script \"{}\"", name);
    return std::nullopt;
  }
  const ScriptFunction compiled = Compile(file->content, file->path);
  ProtectedCall call(RunMain, compiled);
  if (!call.State() || !call.Run(1)) return std::nullopt;
  return ScriptValue(call.State(), call.FirstResult());
}

ScriptFunction Server::Compile(std::string_view source, std::string_view name) {
  lua_State* l = MainThread();
  if (!l) return {};
  const std::string chunkName = fmt::format("@{}", name);
  ScriptFunction compiled;
  if (luaL_loadbuffer(l, source.data(), source.size(), chunkName.c_str()) == 0) {
    compiled = ScriptFunction(l, -1);
  } else {
    LogScriptError(l);
  }
  lua_pop(l, 1);
  return compiled;
}

void Server::CollectGarbage() {
  if (!MainThread()) return;
  interpreter_->ReleaseQueued();
  ProtectedCall(*interpreter_, CollectAll).Run();
}

std::size_t Server::ReferenceCount() const { return interpreter_->ReferenceCount(); }

lua_State* Server::MainThread() const {
  return interpreter_->IsOpen() && !registration_ ? interpreter_->MainThread() : nullptr;
}

void Server::Close() {
  if (registration_) std::exchange(registration_, nullptr)->Wait();
  if (runner_) std::exchange(runner_, nullptr)->StopAllRoutines();
  if (interpreter_->IsOpen()) interpreter_->Close();
}

}  // namespace kv::script

// The binding layer's server: it owns one Lua state from its creation to its closing.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/routine.h"
#include "script/script_value.h"

namespace kv::script {

class RegistrationRun;
class Runner;

class Server {
 public:
  static constexpr int kBasicFlags = 0;
  // The layer's persistent scene object, which carries its tick and its routines.
  static constexpr std::string_view kObjectName = "ScriptRunner";

  Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;
  ~Server();

  // Registers the bound types on a worker thread while frames go on, then loads the layer's own
  // modules and calls `onComplete`. A registration that fails is logged and quits with status 1.
  void Init(Callback<void(int)> onProgress, Action onComplete, int flags);
  bool IsRegistering() const;

  // Runs a built-in script and then its global function main, and gives main's first result: nil
  // when there is no main. None when the script is missing or raises, which is logged.
  std::optional<ScriptValue> Start(std::string_view script);
  // Compiles a piece of script; none when it has a syntax error, which is logged.
  ScriptFunction Compile(std::string_view source, std::string_view name);

  // Frees what no script can reach any more, and with it the host objects that only they held.
  void CollectGarbage();
  // How many Lua values the host holds.
  std::size_t ReferenceCount() const;
  lua_State* MainThread() const;  // null while types are registered, and once closed

  // From now on no handle calls into the state. Scripts that are running meanwhile may finish.
  void Close();

 private:
  void Complete(const Action& onComplete);

  std::shared_ptr<Interpreter> interpreter_;
  std::shared_ptr<RegistrationRun> registration_;
  Handle<Runner> runner_;
  RoutineId waiter_;
};

}  // namespace kv::script

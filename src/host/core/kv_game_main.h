// The host: the component in which the whole Lua game runs. It starts the scripts and forwards the
// frame loop to them. Creating a second host, by loading the start scene again, restarts the game.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "script/script_value.h"
#include "script/server.h"

namespace kv {

class KvGameMain : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  enum class LuaStage {
    NotStarted,
    Registering,  // the binding layer is entering its types
    Running,
    Failed,  // the main script is missing, raised an error or broke its contract
  };

  // Null before the first host exists, and in the middle of a restart.
  static KvGameMain* GetInstance() { return instance.Get(); }

  script::Server* LuaServer() { return lua_server.get(); }  // null before Lua starts
  LuaStage GetLuaStage() const { return luaStage_; }
  static void GC_Collect();

  // Game time. What is still waiting when the host is destroyed is never called.
  void Delay(float time, ScriptFunction fn);
  void DelayX(float time, Action action);
  static Routine DelayCall(float time, Action onComplete);

  void HideSplash(const ScriptFunction& callback);

  std::string GetSdkTag() const;
  bool GetNeedWaitForSdkInit();
  // The publisher SDK's signal. It comes once a run, and starts whichever host is waiting then.
  static void OnJavaSdkInited();
  // For the Android side's word that the expansion file has been downloaded.
  void addObbCallBack(Action action);

  static void RegisterPauseAndResumeFunc(KvGameMain& host, ScriptFunction pauseFunc,
                                         ScriptFunction resumeFunc);
  static void PauseEditor() {}
  static void ResumeEditor() {}
  static bool GetIsObb() { return false; }

  // 0 before the splash hand-off and 2 after it; only the scripts go higher. It outlasts a restart.
  static inline int MovieAndSplashStage = 0;
  // Kept from the editor's days; nothing reads it.
  static inline bool isABdebug = false;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnFixedStep() override;
  void OnPause(bool paused) override;
  void OnDestroy() override;

  static bool _clearInstance();
  static void DestroyPersistObjByName(std::string_view name);
  void ShowNotice(bool shown);
  void doStart();
  void scheduleMovie();
  void _initLua();
  void _startLuaMain();

  static inline Handle<KvGameMain> instance;
  static inline Handle<SceneObject> bstart_moive_GameObj;
  static inline bool sdkReady_ = false;

  // Closed at tear-down but kept, since a script may destroy the host from inside a call.
  std::unique_ptr<script::Server> lua_server;
  ScriptTable lua_main;
  ScriptFunction lua_onDestroy;
  ScriptFunction lua_update;
  ScriptFunction lua_lateUpdate;
  ScriptFunction lua_fixedUpdate;
  Handle<SceneObject> bgCanvas;
  ScriptFunction onPause;
  ScriptFunction onResume;
  bool waitingForSdk_ = false;
  LuaStage luaStage_ = LuaStage::NotStarted;
};

}  // namespace kv

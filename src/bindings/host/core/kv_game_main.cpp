#include "host/core/kv_game_main.h"

#include "bindings/host/core.h"
#include "script/class.h"

namespace kv {

void Lua_KvGameMain::reg(lua_State* l) {
  script::Class<KvGameMain, Behaviour>(l, "KvGameMain")
      .Method<&KvGameMain::Delay>("Delay")
      .Method<&KvGameMain::DelayX>("DelayX")
      .Method<&KvGameMain::HideSplash>("HideSplash")
      .Method<&KvGameMain::GetSdkTag>("GetSdkTag")
      .Method<&KvGameMain::GetNeedWaitForSdkInit>("GetNeedWaitForSdkInit")
      .Method<&KvGameMain::PlayMovie>("PlayMovie")
      .Method<&KvGameMain::PlayMovieRenderTexture>("PlayMovieRenderTexture")
      .Static<&KvGameMain::GetInstance>("GetInstance")
      .Static<&KvGameMain::GC_Collect>("GC_Collect")
      .Static<&KvGameMain::RegisterPauseAndResumeFunc>("RegisterPauseAndResumeFunc")
      .Static<&KvGameMain::PauseEditor>("PauseEditor")
      .Static<&KvGameMain::ResumeEditor>("ResumeEditor")
      .Static<&KvGameMain::GetIsObb>("GetIsObb")
      .StaticProperty<&KvGameMain::MovieAndSplashStage>("MovieAndSplashStage");
}

}  // namespace kv

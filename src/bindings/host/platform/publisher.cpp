#include "bindings/host/platform.h"
#include "host/platform/kw_ios_util.h"
#include "host/platform/kw_notification.h"
#include "host/platform/kw_tessaray_sdk.h"
#include "script/class.h"

namespace kv {

void Lua_KwNotification::reg(lua_State* l) {
  script::Class<KwNotification>(l, "KwNotification")
      .Static<&KwNotification::AddTag>("AddTag")
      .Static<&KwNotification::DeleteTag>("DeleteTag")
      .Static<&KwNotification::GetTags>("GetTags");
}

void Lua_KwTessaraySdk::reg(lua_State* l) {
  using T = KwTessaraySdk;
  script::Class<T>(l, "KwTessaraySdk")
      .Static<&T::Instance>("Instance")
      .Method<&T::SetLuaCallBack>("SetLuaCallBack")
      .Method<&T::HandleTessaraySdkCallback>("HandleTessaraySdkCallback")
      .Method<&T::IOSLogin>("IOSLogin")
      .Method<&T::IOSLogout>("IOSLogout")
      .Method<&T::IOSUpdateRoleInfo>("IOSUpdateRoleInfo");
}

void Lua_KwIOSUtil::reg(lua_State* l) {
  script::Class<KwIOSUtil, Behaviour>(l, "KwIOSUtil")
      .StaticProperty<&KwIOSUtil::Instance>("Instance")
      .Method<&KwIOSUtil::HandleTessaraySdkCallback>("HandleTessaraySdkCallback");
}

}  // namespace kv

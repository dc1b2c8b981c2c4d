#include "bindings/host/platform.h"
#include "host/platform/share_manager.h"
#include "script/class.h"

namespace kv {

void Lua_ShareManager::reg(lua_State* l) {
  script::Class<ShareManager>(l, "ShareManager")
      .Static<&ShareManager::Instance>("Instance")
      .Method<&ShareManager::SetLuaCallBack>("SetLuaCallBack")
      .Method<&ShareManager::ShareTextToMessenger>("ShareTextToMessenger")
      .Method<&ShareManager::SharePhotoToMessenger>("SharePhotoToMessenger")
      .Method<&ShareManager::ShareToMessengerFriend>("ShareToMessengerFriend")
      .Method<&ShareManager::ShareTextToSocial>("ShareTextToSocial")
      .Method<&ShareManager::SharePhotoToSocial>("SharePhotoToSocial")
      .Method<&ShareManager::ShareToSocialFriend>("ShareToSocialFriend");
}

void Lua_KvShareManager::reg(lua_State* l) {
  script::Class<KvShareManager, Behaviour>(l, "KvShareManager")
      .Method<&KvShareManager::ShareTexture>("ShareTexture")
      .Static<&KvShareManager::SetShareResultHandle>("SetShareResultHandle")
      .StaticProperty<&KvShareManager::Instance>("Instance");
}

}  // namespace kv

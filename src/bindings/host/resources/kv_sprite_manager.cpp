#include "host/resources/kv_sprite_manager.h"

#include "bindings/host/resources.h"
#include "script/class.h"

namespace kv {

void Lua_KvSpriteManager::reg(lua_State* l) {
  script::Class<KvSpriteManager, Behaviour>(l, "KvSpriteManager")
      .Method<&KvSpriteManager::LoadSprite>("LoadSprite")
      .Method<&KvSpriteManager::LoadSprite1>("LoadSprite1")
      .Method<&KvSpriteManager::ReleaseSprite>("ReleaseSprite")
      .Method<&KvSpriteManager::releaseUnusedSprite>("releaseUnusedSprite")
      .Method<&KvSpriteManager::GetTextureFromPath>("GetTextureFromPath")
      .Static<&KvSpriteManager::Instance>("Instance");
}

}  // namespace kv

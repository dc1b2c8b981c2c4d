#include "host/resources/kv_resource_manager.h"

#include "bindings/host/resources.h"
#include "script/class.h"

namespace kv {

void Lua_KvResourceManager::reg(lua_State* l) {
  script::Class<KvResourceManager, Behaviour>(l, "KvResourceManager")
      .Static<&KvResourceManager::LoadFromAssetBundle>("LoadFromAssetBundle")
      .Static<&KvResourceManager::LoadFromResources>("LoadFromResources")
      .Static<&KvResourceManager::LoadFromResourcesAsync>("LoadFromResourcesAsync")
      .Static<&KvResourceManager::Copy>("Copy");
}

}  // namespace kv

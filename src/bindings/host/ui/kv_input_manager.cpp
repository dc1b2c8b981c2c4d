/*
 * Publishes KvInputManager to Lua as a class whose listed functions are static.
 */
#include "host/ui/kv_input_manager.h"

#include "bindings/host/ui.h"
#include "script/class.h"

namespace kv {

void Lua_KvInputManager::reg(lua_State* l) {
  // A constructor is registered, yet the functions and MAX_SUPPORT_FINGERID belong to the class,
  // so scripts reach them without an instance.
  script::Class<KvInputManager>(l, "KvInputManager")
      .Constructor<&script::New<KvInputManager>>()
      .Static<&KvInputManager::SetInputHandleFunc>("SetInputHandleFunc")
      .Static<&KvInputManager::SetJoyStickHandle>("SetJoyStickHandle")
      .Static<&KvInputManager::SetInputEnabled>("SetInputEnabled")
      .Static<&KvInputManager::IsOverGUI>("IsOverGUI")
      .Static<&KvInputManager::IsOverGUIGameObj>("IsOverGUIGameObj")
      .Static<&KvInputManager::Update>("Update")
      .StaticProperty<&KvInputManager::MAX_SUPPORT_FINGERID>("MAX_SUPPORT_FINGERID");
}

}  // namespace kv

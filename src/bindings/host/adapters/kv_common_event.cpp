#include "host/adapters/kv_common_event.h"

#include "bindings/host/adapters.h"
#include "script/class.h"

namespace kv {

using script::Select;

void Lua_KvCommonEvent::reg(lua_State* l) {
  using Name = KvCommonEvent::ListenerName;
  script::Class<KvCommonEvent>(l, "KvCommonEvent")
      .Constructor<&script::New<KvCommonEvent>, &script::New<KvCommonEvent, std::string>>()
      .Method<Select<ScriptFunction>(&KvCommonEvent::AddListener),
              Select<ScriptFunction, Name>(&KvCommonEvent::AddListener)>("AddListener")
      .Method<&KvCommonEvent::AddUniqueListener>("AddUniqueListener")
      .Method<Select<const ScriptFunction&>(&KvCommonEvent::RemoveListener),
              Select<Name>(&KvCommonEvent::RemoveListener)>("RemoveListener")
      .Method<&KvCommonEvent::RemoveAllListeners>("RemoveAllListeners")
      .Method<&KvCommonEvent::HasListener>("HasListener")
      .Method<&KvCommonEvent::GetListener>("GetListener")
      .Method<&KvCommonEvent::GetRegistedFuncKey>("GetRegistedFuncKey")
      .Method<Select<std::vector<ScriptValue>>(&KvCommonEvent::Invoke),
              Select<const ScriptValue&>(&KvCommonEvent::Invoke)>("Invoke")
      .Property<&KvCommonEvent::callbacks>("callbacks");
}

}  // namespace kv

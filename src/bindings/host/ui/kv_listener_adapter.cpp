/*
 * Publishes KvListenerAdapter to Lua, with static access to an instance and listener calls for six
 * payload types.
 */
#include "host/ui/kv_listener_adapter.h"
#include "bindings/host/ui.h"
#include "script/class.h"

namespace kv {

void Lua_KvListenerAdapter::reg(lua_State* l) {
  using Self = KvListenerAdapter;
  // AddListener and RemoveListener list the same six instantiations in the same order. A new
  // payload type needs an entry in both, or scripts could add listeners they cannot remove.
  script::Class<Self, Behaviour>(l, "KvListenerAdapter")
      .Static<&Self::GetInstance>("GetInstance")
      .Static<&Self::GetInstanceWithoutCreation>("GetInstanceWithoutCreation")
      .Method<&Self::AddListener<std::string>, &Self::AddListener<BaseEventData*>,
              &Self::AddListener<Vector2>, &Self::AddListener<bool>, &Self::AddListener<float>,
              &Self::AddListener<int>>("AddListener")
      .Method<&Self::RemoveListener<std::string>, &Self::RemoveListener<BaseEventData*>,
              &Self::RemoveListener<Vector2>, &Self::RemoveListener<bool>,
              &Self::RemoveListener<float>, &Self::RemoveListener<int>>("RemoveListener")
      .Method<&Self::ReleaseSelf>("ReleaseSelf")
      .Method<&Self::ReleaseSelfIfEmpty>("ReleaseSelfIfEmpty");
}

}  // namespace kv

/*
 * Publishes KvUILuaScriptLoadingProgress to Lua: static calls get or destroy the instance, and
 * methods on it set the text and the progress.
 */
#include "bindings/host/ui.h"
#include "host/ui/kv_ui_lua_script_loading_progress.h"
#include "script/class.h"

namespace kv {

void Lua_KvUILuaScriptLoadingProgress::reg(lua_State* l) {
  using Panel = KvUILuaScriptLoadingProgress;
  script::Class<Panel, Behaviour>(l, "KvUILuaScriptLoadingProgress")
      .Static<&Panel::GetInstance>("GetInstance")
      .Static<&Panel::DestroyInstance>("DestroyInstance")
      .Method<&Panel::SetText>("SetText")
      .Method<&Panel::SetProgress>("SetProgress");
}

}  // namespace kv

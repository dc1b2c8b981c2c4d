#include "host/render/screen_grab_for_ui.h"

#include "bindings/host/render.h"
#include "script/class.h"

namespace kv {

// Scripts only add, enable and disable it.
void Lua_Kz_ScreenGrabForUI::reg(lua_State* l) {
  script::Class<ScreenGrabForUI, Behaviour>(l, "Kz.ScreenGrabForUI");
}

}  // namespace kv

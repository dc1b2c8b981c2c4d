#include "bindings/host/render.h"
#include "host/render/grass_interactive.h"
#include "script/class.h"

namespace kv {

// Only by name, so that scripts can add, find and switch it.
void Lua_GrassInteractive::reg(lua_State* l) {
  script::Class<GrassInteractive, Behaviour>(l, "GrassInteractive");
}

}  // namespace kv

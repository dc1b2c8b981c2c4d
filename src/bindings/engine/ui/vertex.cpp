#include "bindings/engine/ui.h"
#include "engine/ui/graphics/mesh_builder.h"
#include "script/class.h"

namespace kv {

// A corner of a graphic's mesh, as scripts hand lists of them to the emoji graphics.
void Lua_Engine_UIVertex::reg(lua_State* l) {
  script::Class<UIVertex>(l, "Engine.UIVertex")
      .Property<&UIVertex::position>("position")
      .Property<&UIVertex::color>("color")
      .Property<&UIVertex::uv0>("uv0")
      .Property<&UIVertex::uv1>("uv1");
}

}  // namespace kv

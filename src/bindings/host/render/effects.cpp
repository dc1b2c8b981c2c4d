#include "bindings/host/render.h"
#include "host/render/set_flow_tex_material.h"
#include "script/class.h"

namespace kv {

void Lua_SetFlowTexMaterial::reg(lua_State* l) {
  script::Class<SetFlowTexMaterial, Behaviour>(l, "SetFlowTexMaterial")
      .Method<&SetFlowTexMaterial::SetShader>("SetShader")
      .Method<&SetFlowTexMaterial::OnDestroy>("OnDestroy")
      .Property<&SetFlowTexMaterial::tintCol>("tintCol")
      .Property<&SetFlowTexMaterial::angle>("angle")
      .Property<&SetFlowTexMaterial::looptime>("looptime")
      .Property<&SetFlowTexMaterial::interval>("interval")
      .Property<&SetFlowTexMaterial::defaultMatStr>("defaultMatStr");
}

}  // namespace kv

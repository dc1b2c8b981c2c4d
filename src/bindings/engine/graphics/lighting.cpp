#include "engine/graphics/lighting.h"

#include "bindings/engine/graphics.h"
#include "script/class.h"

namespace kv {

void Lua_Engine_Light::reg(lua_State* l) {
  script::Class<Light, Behaviour>(l, "Engine.Light")
      .Property<&Light::color>("color")
      .Property<&Light::intensity>("intensity");
}

void Lua_Engine_RenderSettings::reg(lua_State* l) {
  script::Class<RenderSettings>(l, "Engine.RenderSettings")
      .StaticProperty<&RenderSettings::ambientSkyColor>("ambientSkyColor")
      .StaticProperty<&RenderSettings::ambientEquatorColor>("ambientEquatorColor")
      .StaticProperty<&RenderSettings::ambientGroundColor>("ambientGroundColor")
      .StaticProperty<&RenderSettings::ambientIntensity>("ambientIntensity");
}

}  // namespace kv

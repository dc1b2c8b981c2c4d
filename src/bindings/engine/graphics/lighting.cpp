/*
 * Registers what lights a scene: the light and skybox behaviours, the shared render settings and
 * the reflection mode enum. Light and Skybox are bound as behaviours with properties on each
 * instance, while the render settings are static and exist once for all scripts.
 */
#include "engine/graphics/lighting.h"

#include "bindings/engine/graphics.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/skybox.h"
#include "script/class.h"

namespace kv {

void Lua_Engine_Light::reg(lua_State* l) {
  script::Class<Light, Behaviour>(l, "Engine.Light")
      .Property<&Light::color>("color")
      .Property<&Light::intensity>("intensity");
}

// A script that changes one of these changes it for everyone, since there is no instance to hold a
// separate value. Code that needs a setting for a while must save the old value and put it back.
void Lua_Engine_RenderSettings::reg(lua_State* l) {
  script::Class<RenderSettings>(l, "Engine.RenderSettings")
      .StaticProperty<&RenderSettings::ambientSkyColor>("ambientSkyColor")
      .StaticProperty<&RenderSettings::ambientEquatorColor>("ambientEquatorColor")
      .StaticProperty<&RenderSettings::ambientGroundColor>("ambientGroundColor")
      .StaticProperty<&RenderSettings::ambientIntensity>("ambientIntensity")
      .StaticProperty<&RenderSettings::fog>("fog")
      .StaticProperty<&RenderSettings::fogColor>("fogColor")
      .StaticProperty<&RenderSettings::fogStartDistance>("fogStartDistance")
      .StaticProperty<&RenderSettings::fogEndDistance>("fogEndDistance")
      .StaticProperty<&RenderSettings::skybox>("skybox")
      .StaticProperty<&RenderSettings::defaultReflectionMode>("defaultReflectionMode")
      .StaticProperty<&RenderSettings::customReflection>("customReflection")
      .StaticProperty<&RenderSettings::reflectionIntensity>("reflectionIntensity");
}

// These are the names for the values of RenderSettings.defaultReflectionMode. Skybox is written
// with its enum because it is also the name of a class included here.
void Lua_Engine_DefaultReflectionMode::reg(lua_State* l) {
  script::Enum<DefaultReflectionMode>(
      l, "Engine.DefaultReflectionMode",
      {{"Skybox", DefaultReflectionMode::Skybox}, {"Custom", DefaultReflectionMode::Custom}});
}

void Lua_Engine_Skybox::reg(lua_State* l) {
  script::Class<Skybox, Behaviour>(l, "Engine.Skybox").Property<&Skybox::material>("material");
}

void Lua_Engine_QualitySettings::reg(lua_State* l) {
  script::Class<QualitySettings>(l, "Engine.QualitySettings")
      .Static<&QualitySettings::GetQualityLevel>("GetQualityLevel")
      .Static<&QualitySettings::SetQualityLevel>("SetQualityLevel");
}

}  // namespace kv

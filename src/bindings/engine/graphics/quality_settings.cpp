/*
 * Gives scripts the quality level as a pair of static functions, one to read it and one to set it.
 */
#include "engine/graphics/quality_settings.h"

#include "bindings/engine/graphics.h"
#include "script/class.h"

namespace kv {

void Lua_Engine_QualitySettings::reg(lua_State* l) {
  script::Class<QualitySettings>(l, "Engine.QualitySettings")
      .Static<&QualitySettings::GetQualityLevel>("GetQualityLevel")
      .Static<&QualitySettings::SetQualityLevel>("SetQualityLevel");
}

}  // namespace kv

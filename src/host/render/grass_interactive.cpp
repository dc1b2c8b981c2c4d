/*
 * Switches a global shader keyword with the component and writes the object's position to a global
 * vector each frame, through the id that OnEnable must look up before OnFrame uses it.
 */
#include "host/render/grass_interactive.h"

#include "engine/base/describe.h"
#include "engine/graphics/shader_globals.h"
#include "engine/scene/transform.h"

namespace kv {

const Type GrassInteractive::kType = Describe<GrassInteractive>("GrassInteractive");

void GrassInteractive::OnEnable() {
  ShaderGlobals::EnableKeyword(_PLAYER_INTERACTIVE_ON);
  _PROPERTY_ID_CHARACTER_POS = PropertyId(_CHARACTER_POS);
}

void GrassInteractive::OnFrame() {
  ShaderGlobals::Set(_PROPERTY_ID_CHARACTER_POS, Vector4(GetTransform().Position(), 0));
}

void GrassInteractive::OnDisable() { ShaderGlobals::DisableKeyword(_PLAYER_INTERACTIVE_ON); }

}  // namespace kv

// The binding classes of engine/graphics.
#pragma once

#include "bindings/binding.h"

namespace kv {

// Camera and ClearFlags are registered in graphics/camera.cpp, the renderers, mesh filter and
// particle system in graphics/renderers.cpp, and the light, render settings and skybox in
// graphics/lighting.cpp.
KV_BINDING(Lua_Engine_RenderTexture);
KV_BINDING(Lua_Engine_Camera);
KV_BINDING(Lua_Engine_ClearFlags);
KV_BINDING(Lua_Engine_Renderer);
KV_BINDING(Lua_Engine_MeshFilter);
KV_BINDING(Lua_Engine_MeshRenderer);
KV_BINDING(Lua_Engine_Light);
KV_BINDING(Lua_Engine_RenderSettings);
KV_BINDING(Lua_Engine_DefaultReflectionMode);
KV_BINDING(Lua_Engine_Skybox);
KV_BINDING(Lua_Engine_QualitySettings);
KV_BINDING(Lua_Engine_ParticleSystem);

}  // namespace kv

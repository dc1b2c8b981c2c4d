// The binding classes of engine/assets.
#pragma once

#include "bindings/binding.h"

namespace kv {

// Declares the binding classes for assets. Each one's reg function, defined in the .cpp files
// under assets/, registers one class or enum with the Lua state it is given.
KV_BINDING(Lua_Engine_AssetBundle);
KV_BINDING(Lua_Engine_Resources);
KV_BINDING(Lua_Engine_TextAsset);
KV_BINDING(Lua_Engine_AssetRequest);
KV_BINDING(Lua_Engine_DataAsset);
KV_BINDING(Lua_Engine_Texture);
KV_BINDING(Lua_Engine_Texture2D);
KV_BINDING(Lua_Engine_FilterMode);
KV_BINDING(Lua_Engine_WrapMode);
KV_BINDING(Lua_Engine_Sprite);
KV_BINDING(Lua_Engine_Shader);
KV_BINDING(Lua_Engine_Material);
KV_BINDING(Lua_Engine_Mesh);

}  // namespace kv

/*
 * Registers render textures, which scripts can construct or borrow as temporaries.
 */
#include "engine/graphics/render_texture.h"

#include "bindings/engine/graphics.h"
#include "script/class.h"

namespace kv {
namespace {

// A function pointer carries no default arguments, so the call with only width and height needs
// this function of its own beside the full GetTemporary.
Handle<RenderTexture> TemporaryWithoutDepth(int width, int height) {
  return RenderTexture::GetTemporary(width, height);
}

}  // namespace

void Lua_Engine_RenderTexture::reg(lua_State* l) {
  script::Class<RenderTexture, Texture>(l, "Engine.RenderTexture")
      .Constructor<&script::New<RenderTexture, int, int>,
                   &script::New<RenderTexture, int, int, int>>()
      .Property<&RenderTexture::DepthBits>("depthBits")
      .Static<&TemporaryWithoutDepth, &RenderTexture::GetTemporary>("GetTemporary")
      .Static<&RenderTexture::ReleaseTemporary>("ReleaseTemporary");
}

}  // namespace kv

// Copying one texture into another, or onto the screen, by drawing it over the whole target.
#include "engine/assets/resources.h"
#include "engine/graphics/gpu.h"

namespace kv {
namespace {

const int kMainTex = PropertyId("_MainTex");

}  // namespace

void Gpu::Blit(const Texture& source, const RenderTexture* destination) {
  SetTarget(destination);
  const Handle<Mesh> quad = Resources::Load<Mesh>("meshes/quad");
  const Handle<Material> material = Resources::Load<Material>("materials/blit");
  if (!quad || !material || !source.IsAlive()) return;
  static ShaderProperties properties;
  properties.Set(kMainTex, Handle<Texture>(const_cast<Texture&>(source)));
  Draw({.mesh = *quad, .material = *material, .properties = &properties});
  properties.Set(kMainTex, Handle<Texture>());  // holds the source no longer than the draw
}

}  // namespace kv

/*
 * Registers the renderer base, the mesh renderer and particle system built on it, and the mesh
 * filter, which is a plain component.
 */
#include "bindings/engine/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "script/class.h"

namespace kv {

// The properties material and sharedMaterial share one setter and differ only when read: material
// goes through OwnMaterial, sharedMaterial through SharedMaterial. Writing either one therefore
// has the same effect.
void Lua_Engine_Renderer::reg(lua_State* l) {
  script::Class<Renderer, Behaviour>(l, "Engine.Renderer")
      .Property<&Renderer::OwnMaterial, &Renderer::SetSharedMaterial>("material")
      .Property<&Renderer::SharedMaterial, &Renderer::SetSharedMaterial>("sharedMaterial")
      .Property<&Renderer::sharedMaterials>("sharedMaterials")
      .Property<&Renderer::lightmapIndex>("lightmapIndex")
      .Property<&Renderer::lightmapScaleOffset>("lightmapScaleOffset")
      .Property<&Renderer::WorldBounds>("bounds")
      .Property<&Renderer::IsVisible>("isVisible");
}

void Lua_Engine_MeshFilter::reg(lua_State* l) {
  script::Class<MeshFilter, Component>(l, "Engine.MeshFilter")
      .Property<&MeshFilter::sharedMesh>("sharedMesh");
}

// Adds no members of its own; it is registered so that scripts know the type and its base,
// Renderer.
void Lua_Engine_MeshRenderer::reg(lua_State* l) {
  script::Class<MeshRenderer, Renderer>(l, "Engine.MeshRenderer");
}

void Lua_Engine_ParticleSystem::reg(lua_State* l) {
  script::Class<ParticleSystem, Renderer>(l, "Engine.ParticleSystem")
      .Method<&ParticleSystem::Clear>("Clear")
      .Property<&ParticleSystem::rateOverTime>("rateOverTime")
      .Property<&ParticleSystem::ParticleCount>("particleCount");
}

}  // namespace kv

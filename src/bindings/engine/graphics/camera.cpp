/*
 * Registers the camera, as a kind of behaviour, and the enum of its clear flags. Most entries bind
 * a member of Camera directly; only the ray from a screen point needs an adapter, so that it takes
 * two kinds of vector.
 */
#include "engine/graphics/camera.h"

#include "bindings/engine/graphics.h"
#include "script/class.h"

namespace kv {
namespace {

// Pointer positions come with a z as often as without.
Ray RayIgnoringZ(const Camera& camera, Vector3 screen) {
  // The conversion keeps x and y only, so (100, 50, 7) gives the same ray as (100, 50).
  return camera.ScreenPointToRay(Vector2(screen));
}

}  // namespace

// ScreenPointToRay has two forms: a Vector2 goes straight to the camera and a Vector3 goes through
// RayIgnoringZ. The three callbacks, onPreCull, onPreRender and onPostRender, are static, so they
// belong to Engine.Camera as a whole and a handler set there is not tied to one camera.
void Lua_Engine_Camera::reg(lua_State* l) {
  script::Class<Camera, Behaviour>(l, "Engine.Camera")
      .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
      .Method<&Camera::WorldToViewportPoint>("WorldToViewportPoint")
      .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint")
      .Method<&Camera::ScreenPointToRay, &RayIgnoringZ>("ScreenPointToRay")
      .Method<&Camera::Render>("Render")
      .Property<&Camera::depth>("depth")
      .Property<&Camera::clearFlags>("clearFlags")
      .Property<&Camera::backgroundColor>("backgroundColor")
      .Property<&Camera::cullingMask>("cullingMask")
      .Property<&Camera::targetTexture>("targetTexture")
      .Property<&Camera::fieldOfView>("fieldOfView")
      .Property<&Camera::orthographic>("orthographic")
      .Property<&Camera::orthographicSize>("orthographicSize")
      .Property<&Camera::nearClipPlane>("nearClipPlane")
      .Property<&Camera::farClipPlane>("farClipPlane")
      .Property<&Camera::PixelWidth>("pixelWidth")
      .Property<&Camera::PixelHeight>("pixelHeight")
      .Property<&Camera::Aspect>("aspect")
      .StaticProperty<&Camera::Main>("main")
      .StaticProperty<&Camera::onPreCull>("onPreCull")
      .StaticProperty<&Camera::onPreRender>("onPreRender")
      .StaticProperty<&Camera::onPostRender>("onPostRender");
}

// The qualified names keep the enumerator Skybox apart from the class of the same name in this
// namespace.
void Lua_Engine_ClearFlags::reg(lua_State* l) {
  script::Enum<ClearFlags>(l, "Engine.ClearFlags",
                           {{"Skybox", ClearFlags::Skybox},
                            {"SolidColor", ClearFlags::SolidColor},
                            {"Depth", ClearFlags::Depth},
                            {"Nothing", ClearFlags::Nothing}});
}

}  // namespace kv

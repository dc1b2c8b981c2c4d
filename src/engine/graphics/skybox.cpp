#include "engine/graphics/skybox.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type Skybox::kType = Describe<Skybox>("Engine.Skybox").Field<&Skybox::material>("material");

Material* SkyOf(const Camera& camera) {
  const auto* own = camera.GetSceneObject().GetComponent<Skybox>();
  if (own && own->IsActiveAndEnabled() && own->material) return own->material.Get();
  return RenderSettings::skybox.Get();
}

// The shader takes the cube's corners as directions, so its size does not matter. The resources
// keep the cube until the list is drawn.
void ListSky(const Camera& camera, const View& view, DrawList& list) {
  const Material* sky = SkyOf(camera);
  if (!sky) return;
  const Handle<Mesh> cube = Resources::Load<Mesh>("meshes/cube");
  list.Add({*cube, *sky, glm::translate(Matrix4(), view.position)}, view.position);
}

}  // namespace kv

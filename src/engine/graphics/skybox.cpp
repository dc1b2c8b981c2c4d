#include "engine/graphics/skybox.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type Skybox::kType = Describe<Skybox>("Engine.Skybox").Field<&Skybox::material>("material");

Material* SkyOf(const Camera& camera) {
  const auto* own = camera.GetSceneObject().GetComponent<Skybox>();
  if (own && own->IsActiveAndEnabled() && own->material) return own->material.Get();
  return RenderSettings::skybox.Get();
}

void DrawSky(const Material& sky, const View& view) {
  // The shader takes the cube's corners as directions, so its size does not matter.
  const Handle<Mesh> cube = Resources::Load<Mesh>("meshes/cube");
  Gpu::SetView(view);
  Gpu::Draw({*cube, sky, glm::translate(Matrix4(), view.position)});
}

}  // namespace kv

/*
 * Copies the main camera's x and z into its own position every frame; the camera is looked up
 * once, so a later one is not followed.
 */
#include "host/render/sky_box.h"

#include "engine/base/describe.h"
#include "engine/scene/transform.h"

namespace kv {

const Type SkyBox::kType = Describe<SkyBox>("SkyBox");

void SkyBox::OnStart() { mainCamera = Camera::Main(); }

void SkyBox::OnFrame() {
  if (!mainCamera) return;
  const Vector3 camera = mainCamera->GetTransform().Position();
  Transform& transform = GetTransform();
  transform.SetPosition({camera.x, transform.Position().y, camera.z});
}

}  // namespace kv

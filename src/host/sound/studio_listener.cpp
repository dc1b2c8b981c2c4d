#include "host/sound/studio_listener.h"

#include "engine/audio/sound_events.h"
#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type StudioListener::kType = Describe<StudioListener>("FMODStudio.StudioListener")
                                       .Field<&StudioListener::ListenerNumber>("ListenerNumber");

void StudioListener::GetMainCamera() {
  const std::span<Camera* const> cameras = Camera::AllEnabled();
  cameraList.assign(cameras.begin(), cameras.end());
  for (const Handle<Camera>& camera : cameraList) {
    if (camera && camera->Name() == kCameraName) {
      mainCamera = camera;
      return;
    }
  }
  if (!mainCamera) mainCamera = Camera::Main();
}

void StudioListener::OnEnable() {
  if (!mainCamera) GetMainCamera();
  // Made at the first enable, and kept for the later ones.
  if (!transformPoint) transformPoint = &SceneObject::Create(std::string(kPointName));
  SoundEvents::SetListenerPresent(ListenerNumber, true);
  Place(GetTransform());
}

void StudioListener::OnFrame() {
  if (!mainCamera) GetMainCamera();
  if (!mainCamera || !transformPoint) return;
  const Vector3 own = GetTransform().Position();
  const Transform& camera = mainCamera->GetTransform();
  Transform& point = transformPoint->GetTransform();
  point.SetPosition(own + (camera.Position() - own) * distanceFactor);
  // Setting the up direction before the forward one would leave no trace: the forward direction
  // sets the whole turn, with the world's up.
  point.SetForward(camera.Forward());
  Place(point);
}

void StudioListener::OnDisable() { SoundEvents::SetListenerPresent(ListenerNumber, false); }

// There are no rigid bodies to take a velocity from.
void StudioListener::Place(const Transform& at) const {
  SoundEvents::PlaceListener(
      ListenerNumber,
      {.position = at.Position(), .velocity = {}, .forward = at.Forward(), .up = at.Up()});
}

}  // namespace kv

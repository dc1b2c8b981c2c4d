// The per-frame steps of the follow and photo-mode cameras, with a wall in the way of both.
#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/base/error.h"
#include "host/world/capture_camera.h"
#include "host/world/kw_camera.h"

namespace kv::bench {
namespace {

constexpr int kSteps = 1'000;
constexpr float kFrameSeconds = 1.0F / 60;
constexpr float kClearDistance = 8;

// Gives the role.
constexpr std::string_view kSetUp = R"(
  local function Camera()
    local camera = Engine.SceneObject("camera")
    camera.transform:SetParent(Engine.SceneObject("rig").transform)
    return camera
  end

  local role, wall = Engine.SceneObject("role"), Engine.SceneObject("wall")
  wall.transform.position = Engine.Vector3(0, 0, -4)
  wall.transform.localScale = Engine.Vector3(100, 100, 1)
  wall:AddComponent(Engine.BoxCollider)

  KwCamera.SetCameraConfigData(0, 45, 30, 6, 8, 1.5, 10, 2, 4, 0, -10, 60, 1, 0.5, 0.5, 0.1, 0, 1,
                               KwCamera.SetCameraMode, function() end)
  KwCamera.SetCamera(Camera().transform)
  KwCamera.SetRoleTarget(role)
  KwCamera.SetCamera3D()

  CaptureCamera.SetCameraConfigData(1, 20, 1, -20, 70, 0.1, 0.1, 0.1, 0.01, 0.5, 1)
  CaptureCamera.SetCamera(Camera())
  CaptureCamera.SetTarget(role)
  CaptureCamera.AsyKwCamera()
  CaptureCamera.ZoomDistance(8)
  CaptureCamera.SetCameraEnable(true, true)
  return role.transform)";

// A drag, the wait and the automatic return, while the role walks along the wall.
void StepCameras(Transform& role) {
  KwCamera::RotateCamera({40, 0, 0});
  for (int i = 0; i < kSteps; ++i) {
    role.SetPosition(kRight * (static_cast<float>(i) * kFrameSeconds));
    KwCamera::DoUpdate(kFrameSeconds);
    CaptureCamera::DoUpdate(kFrameSeconds);
  }
}

const Figure kFigure("world/cameras", [](Report& report) {
  const Game game;
  const auto role = game.Run<Handle<Transform>>(kSetUp);
  report.AtMost("C++ allocations in 1,000 steps", CountAllocations([&] { StepCameras(*role); }), 0);
  if (KwCamera::GetCurrentCameraDistance() >= kClearDistance ||
      CaptureCamera::GetCurrentCameraDistance() >= kClearDistance) {
    throw Error(ErrorKind::InvalidOperation, "a camera has not met the wall");
  }
});

}  // namespace
}  // namespace kv::bench

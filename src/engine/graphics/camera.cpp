// A camera's settings and its geometry.
#include "engine/graphics/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/describe.h"
#include "engine/device/screen.h"
#include "engine/scene/layers_and_tags.h"
#include "engine/scene/scene_object.h"

namespace kv {
namespace {

// The perspective matrix takes the tangent of half the angle, which has no finite value at 180
// degrees.
constexpr float kStraightAngle = 180;

// The world's z runs forward, a camera's backward.
const Vector3 kFlipZ{1, 1, -1};

OrderedList<Camera> enabledCameras;

// One NaN or infinity in any of the four columns is enough to fail.
bool IsFinite(const Matrix4& matrix) {
  for (int column = 0; column < 4; ++column) {
    if (glm::any(glm::isnan(matrix[column])) || glm::any(glm::isinf(matrix[column]))) return false;
  }
  return true;
}

}  // namespace

const Type Camera::kType = Describe<Camera>("Engine.Camera")
                               .Field<&Camera::depth>("depth")
                               .Field<&Camera::clearFlags>("clearFlags")
                               .Field<&Camera::backgroundColor>("backgroundColor")
                               .Field<&Camera::cullingMask>("cullingMask")
                               .Field<&Camera::targetTexture>("targetTexture")
                               .Field<&Camera::fieldOfView>("fieldOfView")
                               .Field<&Camera::orthographic>("orthographic")
                               .Field<&Camera::orthographicSize>("orthographicSize")
                               .Field<&Camera::nearClipPlane>("nearClipPlane")
                               .Field<&Camera::farClipPlane>("farClipPlane");

Camera* Camera::Main() {
  // The list is in order of enabling, so among several tagged cameras the one enabled earliest
  // wins, whatever its depth.
  for (Camera* camera : AllEnabled()) {
    if (camera->GetSceneObject().Tag() == Tags::kMainCamera) return camera;
  }
  return nullptr;
}

std::span<Camera* const> Camera::AllEnabled() { return enabledCameras.Items(); }
void Camera::OnEnable() { enabledCameras.Append(*this, place_); }
void Camera::OnDisable() { enabledCameras.Remove(place_); }

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }

int Camera::PixelHeight() const {
  return targetTexture ? targetTexture->Height() : Screen::Height();
}

Vector2 Camera::PixelSize() const {
  // At least 1 each way, since Aspect and ScreenToCameraPoint divide by it.
  return {std::max(PixelWidth(), 1), std::max(PixelHeight(), 1)};
}

float Camera::Aspect() const {
  if (aspect_) return *aspect_;
  const Vector2 size = PixelSize();
  return size.x / size.y;
}

Matrix4 Camera::WorldToCameraMatrix() const {
  if (worldToCamera_) return *worldToCamera_;
  const Transform& transform = GetTransform();
  // The conjugate of a unit quaternion is its inverse, so this undoes the camera's rotation.
  const Matrix4 turn = glm::mat4_cast(glm::conjugate(transform.Rotation()));
  // Read from the right: move the eye to the origin, undo the rotation, then flip z. The
  // transform's scale is left out on purpose of the view being rigid apart from the flip.
  return glm::translate(glm::scale(Matrix4(), kFlipZ) * turn, -transform.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
  if (projection_) return *projection_;
  if (!orthographic) {
    return glm::perspectiveRH_NO(fieldOfView * kDegToRad, Aspect(), nearClipPlane, farClipPlane);
  }
  // With a size of 5 and an aspect of 2, the volume is 20 wide and 10 high.
  const Vector2 half = Vector2(Aspect(), 1) * orthographicSize;
  return glm::orthoRH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector4 local = WorldToCameraMatrix() * Vector4(world, 1);
  const Vector4 clip = ProjectionMatrix() * local;
  if (clip.w == 0) return {};  // level with the eye, it has no image
  // Dividing by w gives -1 to 1, which is moved to 0 to 1: the centre, 0, becomes 0.5. The camera
  // looks along -z, so the negated z is the distance in front, and it is negative for a point
  // behind.
  return {(Vector2(clip) / clip.w + 1.0F) / 2.0F, -local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  return WorldToViewportPoint(world) * Vector3(PixelSize(), 1);
}

// Undoes the projection at a known distance. The point on the camera's axis at that distance
// supplies w and any sideways shift of the projection, and the rest is solved for x and y by the
// two scales on the diagonal. With a field of view of 90 degrees, the scale for y is 1, so at
// distance 10 the top edge gives clip y 10 and a camera-space y of 10. A projection that is set
// must keep x and y independent of each other for this to hold.
Vector3 Camera::ScreenToCameraPoint(Vector2 screen, float distance) const {
  const Matrix4 projection = ProjectionMatrix();
  const Vector4 onAxis = projection * Vector4(0, 0, -distance, 1);
  const Vector2 clip = (screen / PixelSize() * 2.0F - 1.0F) * onAxis.w;
  return {(clip - Vector2(onAxis)) / Vector2(projection[0].x, projection[1].y), -distance};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 local = ScreenToCameraPoint(Vector2(screen), screen.z);
  return glm::inverse(WorldToCameraMatrix()) * Vector4(local, 1);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // The direction is taken in camera space, where a far-off position costs no precision.
  const Vector3 start = ScreenToCameraPoint(screen, nearClipPlane);
  // In perspective the point at distance 0 is the eye itself, so the difference runs from the eye
  // through the pixel. In an orthographic view both points share x and y, and the step is straight
  // ahead.
  const Vector3 step = ScreenToCameraPoint(screen, 1) - ScreenToCameraPoint(screen, 0);
  const Matrix4 toWorld = glm::inverse(WorldToCameraMatrix());
  // The fourth component is 1 for the start, a position, and 0 for the step, a direction, which
  // must not pick up the camera's translation.
  return {toWorld * Vector4(start, 1), Normalized(Vector3(toWorld * Vector4(step, 0)))};
}

bool Camera::HasVolume() const {
  // Only perspective needs a near plane in front of the eye; an orthographic one may lie at or
  // behind it. The settings are judged even while a projection matrix is set, and a NaN among
  // those compared fails.
  const bool opens = orthographic
                         ? orthographicSize > 0
                         : fieldOfView > 0 && fieldOfView < kStraightAngle && nearClipPlane > 0;
  return opens && nearClipPlane < farClipPlane;
}

Vector3 Camera::ViewPosition() const {
  if (!worldToCamera_) return GetTransform().Position();
  // The last column of the camera-to-world matrix is where the camera's origin lies in the world.
  return glm::inverse(*worldToCamera_)[3];
}

std::optional<View> Camera::DrawableView() const {
  if (!IsAlive() || !HasVolume()) return std::nullopt;
  const View view{WorldToCameraMatrix(), ProjectionMatrix(), ViewPosition()};
  // Good settings can still meet a transform or a set matrix with NaN or infinity in it, and
  // culling would then compare against meaningless planes.
  if (!IsFinite(view.projection * view.worldToCamera)) return std::nullopt;
  return view;
}

void Camera::AddCommandBuffer(CameraEvent event, std::shared_ptr<const CommandBuffer> buffer) {
  // Null is dropped here, so RunCommandBuffers can call each entry unchecked.
  if (buffer) commandBuffers_.emplace_back(event, std::move(buffer));
}

void Camera::RemoveCommandBuffer(CameraEvent event, const CommandBuffer& buffer) {
  std::erase_if(commandBuffers_, [&](const auto& entry) {
    // Buffers are matched by address, so another buffer with the same draws stays.
    return entry.first == event && entry.second.get() == &buffer;
  });
}

}  // namespace kv

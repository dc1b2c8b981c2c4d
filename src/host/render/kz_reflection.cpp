/*
 * Draws a mirrored view of the scene into a texture when the main camera is about to cull, and
 * binds it to the surface's shared material. Enabling checks the shader and the target, records
 * the target's renderers in a command buffer and only then subscribes to the pre-cull notice;
 * disabling takes all of that down. Each notice must pass MayRender, after which OnPreCull builds
 * a mirrored view and a clipped projection for a second camera, one per source camera. A static
 * flag shared by all reflections keeps their renders from nesting.
 */
#include "host/render/kz_reflection.h"

#include <fmt/core.h>

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/preferences.h"
#include "engine/graphics/frustum.h"
#include "engine/graphics/quality_settings.h"
#include "engine/scene/layers_and_tags.h"
#include "host/render/render_globals.h"

namespace kv {
namespace {

constexpr std::string_view kQualityKey = "MRQuality";
constexpr int kDefaultQuality = static_cast<int>(KzReflection::Quality::High);
constexpr float kCullingRadius = 90;
constexpr int kLeastQualityLevel = 2;  // of the engine's, below which nothing is reflected
constexpr int kTextureDepthBits = 16;

constexpr std::string_view kReflectionKeyword = "_REALTIME_REFLECTION";

}  // namespace

const Type KzReflection::kType = Describe<KzReflection>("KzReflection.KzReflection")
                                     .Field<&KzReflection::quality>("quality")
                                     .Field<&KzReflection::reflectionTarget>("reflectionTarget")
                                     .Field<&KzReflection::reflectionTint>("reflectionTint")
                                     .Field<&KzReflection::posYOffset>("posYOffset");

int KzReflection::GetQuality() { return Preferences::GetInt(kQualityKey, kDefaultQuality); }

// Reflections on objects inactive in the hierarchy are skipped and do not count as found, so when
// there are only such ones the preference is written. Once an active one is found, the preference
// keeps its old value.
void KzReflection::SetQuality(Quality q) {
  bool found = false;
  for (const Handle<Object>& object : ObjectTable::FindAll(kType)) {
    auto* reflection = static_cast<KzReflection*>(object.Get());
    if (!reflection->GetSceneObject().IsActiveInHierarchy()) continue;
    reflection->quality = q;
    found = true;
  }
  if (!found) Preferences::SetInt(kQualityKey, static_cast<int>(q));
}

int KzReflection::reflectionTextureSize() const {
  switch (quality) {
    case Quality::Fastest: return 64;
    case Quality::Low: return 128;
    case Quality::Medium: return 256;
    case Quality::High: return 512;
    case Quality::Uber: return 1024;
  }
  // The quality may be a number cast from the preference, unchecked: a stored 7 matches no case,
  // and the 0 makes MayRender refuse.
  return 0;
}

// Zero stays zero, so a clip plane without slope along an axis picks the middle of that axis, not
// a corner.
float KzReflection::SignExt(float a) {
  if (a > 0) return 1;
  if (a < 0) return -1;
  return 0;
}

// Subtracts twice the signed distance to the plane along its normal. For the plane y = 2, given as
// (0, 1, 0, -2), a point at y = 5 becomes -5 + 4 = -1, as far below the plane as it was above.
void KzReflection::CalculateReflectionMatrix(Matrix4& reflectionMat, Vector4 plane) {
  const auto [a, b, c, d] = std::array{plane.x, plane.y, plane.z, plane.w};
  // GLM's matrices are column by column, so each line here is a column.
  reflectionMat[0] = {1 - 2 * a * a, -2 * b * a, -2 * c * a, 0};
  reflectionMat[1] = {-2 * a * b, 1 - 2 * b * b, -2 * c * b, 0};
  reflectionMat[2] = {-2 * a * c, -2 * b * c, 1 - 2 * c * c, 0};
  reflectionMat[3] = {-2 * a * d, -2 * b * d, -2 * c * d, 1};
}

// Replaces only the third row, so x, y and w, and with them the place on screen, stay as they
// were. With c minus the fourth row there, z + w equals the dot product with c, which is zero on
// the clip plane: the near plane. An identity projection with plane (0, 0, 1, 0) gives q = (0, 0,
// 1, 1), c = (0, 0, 2, 0) and the row (0, 0, 2, -1), so z = 0 maps to -1 and z = 1 to 1.
void KzReflection::CalculateObliqueMatrix(Matrix4& projection, Vector4 clipPlane) {
  const Vector4 q =
      glm::inverse(projection) * Vector4(SignExt(clipPlane.x), SignExt(clipPlane.y), 1, 1);
  // The scale makes the dot product of c and q equal 2, which puts the far plane through q. The
  // plane must not pass through q, or this divides by zero.
  const Vector4 c = clipPlane * (2.0F / glm::dot(clipPlane, q));
  for (int column = 0; column < 4; ++column) {
    // The first index is the column, so this walks along the third row and reads the fourth.
    projection[column][2] = c[column] - projection[column][3];
  }
}

Vector4 KzReflection::CameraSpacePlane(const Camera& cam, Vector3 pos, Vector3 normal,
                                       float sideSign) {
  const Matrix4 m = cam.WorldToCameraMatrix();
  const Vector3 p = m * Vector4(pos, 1);
  // The 0 keeps the camera's translation out of the direction; the point above takes 1 because it
  // must move.
  const Vector3 n = Normalized(Vector3(m * Vector4(normal, 0))) * sideSign;
  return {n, -glm::dot(p, n)};
}

void KzReflection::CopyCamera(const Camera& src, Camera& dest) {
  dest.clearFlags = src.clearFlags;
  dest.backgroundColor = src.backgroundColor;
  dest.farClipPlane = src.farClipPlane;
  dest.nearClipPlane = src.nearClipPlane;
  dest.orthographic = src.orthographic;
  dest.fieldOfView = src.fieldOfView;
  dest.SetAspect(src.Aspect());
  dest.orthographicSize = src.orthographicSize;
  // There is no depth texture to leave out, and forward is the only path.
}

void KzReflection::OnCreate() {
  mTrans = GetTransform();
  mRen = GetSceneObject().GetComponent<Renderer>();
  quality = static_cast<Quality>(GetQuality());
  // Kept in a member so that the same callback can be added on enabling and removed later.
  preCull_ = [this](Camera& camera) { OnPreCull(camera); };
}

void KzReflection::OnEnable() {
  initCullingGroup();
  if (!CheckShader()) return;
  // PopulateCommandBuffer follows the target without a check of its own.
  if (!reflectionTarget) {
    SetEnabled(false);
    return;
  }
  PopulateCommandBuffer();
  // Comes last, because a notice may create a camera that is handed commandBuffer.
  Camera::onPreCull += preCull_;
}

void KzReflection::OnDisable() {
  cullingGroup.reset();
  Clear();
  for (const auto& [source, camera] : mCameras) {
    if (!camera) continue;
    // The buffer leaves the cameras before it is cleared and released below.
    if (commandBuffer) camera->RemoveCommandBuffer(CameraEvent::AfterForwardOpaque, *commandBuffer);
    camera->GetSceneObject().DestroyImmediate();
  }
  mCameras.clear();
  // Null when enabling stopped at the shader or the target.
  if (commandBuffer) {
    commandBuffer->Clear();
    commandBuffer->Release();
    commandBuffer.reset();
  }
  if (Material* material = mRen ? mRen->SharedMaterial() : nullptr) {
    material->DisableKeyword(kReflectionKeyword);
  }
  Camera::onPreCull -= preCull_;
}

// Disabling ran already, unless the object was never enabled.
void KzReflection::OnDestroy() { Camera::onPreCull -= preCull_; }

void KzReflection::initCullingGroup() {
  cullingGroup = std::make_unique<CullingGroup>();
  cullingGroup->targetCamera = Camera::Main();
  const BoundingSphere sphere{GetTransform().Position(), kCullingRadius};
  cullingGroup->SetBoundingSpheres(std::span(&sphere, 1));
  cullingUntested = true;
}

// A missing renderer, material or shader is refused just like a shader of another name.
bool KzReflection::CheckShader() {
  const Material* material = mRen ? mRen->SharedMaterial() : nullptr;
  const Shader* shader = material ? material->GetShader() : nullptr;
  const bool accepted =
      shader && (shader->Name() == floorShaderName || shader->Name() == waterShaderName);
  if (!accepted) SetEnabled(false);
  return accepted;
}

// Records once per enabling, so renderers that join the target later are not in the buffer until
// the next one. The surface's own renderer is left out, and nothing is recorded while that
// renderer is disabled.
void KzReflection::PopulateCommandBuffer() {
  commandBuffer = std::make_shared<CommandBuffer>();
  commandBuffer->name = "KzReflection";
  for (Renderer* renderer : reflectionTarget->GetComponentsInChildren<Renderer>()) {
    if (renderer != mRen.Get() && mRen && mRen->IsEnabled()) {
      commandBuffer->DrawRenderer(*renderer, renderer->SharedMaterial(), 0, 0);
    }
  }
}

// mTexSize keeps its old value, which does no harm: GetReflectionCamera looks at mTex first.
void KzReflection::Clear() {
  if (RenderTexture* texture = mTex.Get()) texture->DestroyImmediate();
  mTex = nullptr;
}

bool KzReflection::MayRender() {
  if (!IsEnabled() || !reflectionTarget || !mRen || !mRen->IsEnabled() || !mRen->IsVisible()) {
    return false;
  }
  if (QualitySettings::GetQualityLevel() < kLeastQualityLevel || reflectionTextureSize() <= 0) {
    return false;
  }
  if (!cullingGroup) return false;
  // The main camera tests the sphere while it culls, after this notice: until it has done so once,
  // the sphere is tested here, so that a surface in view reflects in the first frame.
  const Camera* target = cullingGroup->targetCamera.Get();
  // Without a target camera the exchange is not reached and the flag stays set.
  if (target && std::exchange(cullingUntested, false)) {
    cullingGroup->Test(Frustum(target->ProjectionMatrix() * target->WorldToCameraMatrix()));
  }
  return cullingGroup->IsVisible(0);
}

void KzReflection::OnPreCull(Camera& camera) {
  // Notices for other cameras return before MayRender, so they do not cost the main camera its
  // texture.
  if (&camera != Camera::Main() || mIsRendering) return;
  if (!MayRender()) return Clear();
  Material* mat = mRen->SharedMaterial();
  if (!mat) return;

  mIsRendering = true;
  // Also when rendering throws.
  struct Finish {
    Finish() = default;
    Finish(const Finish&) = delete;
    Finish& operator=(const Finish&) = delete;
    // mIsRendering is static, so this local struct reaches it without a pointer to the component.
    ~Finish() {
      Gpu::SetInvertCulling(false);
      mIsRendering = false;
    }
  } finish;
  // Comes before the camera is set up, since it also creates the mTex used as the target below.
  Camera& reflectionCamera = GetReflectionCamera(camera, *mat, reflectionTextureSize());
  const Vector3 pos = mTrans->Position() + Vector3(0, posYOffset, 0);
  const Vector3 normal = mTrans->Up();
  CopyCamera(camera, reflectionCamera);

  // With up (0, 1, 0) and a height of 2 this is (0, 1, 0, -2). posYOffset is added along the
  // world's y, even when the surface is tilted.
  const Vector4 plane(normal, -glm::dot(normal, pos));
  Matrix4 reflection;
  CalculateReflectionMatrix(reflection, plane);
  // World points are mirrored first and then seen from the source camera.
  reflectionCamera.SetWorldToCameraMatrix(camera.WorldToCameraMatrix() * reflection);

  // Reads the mirrored view matrix set just above, so the order matters. The sign 1 keeps the side
  // the normal points to.
  const Vector4 clip = CameraSpacePlane(reflectionCamera, pos, normal, 1);
  Matrix4 projection = camera.ProjectionMatrix();
  CalculateObliqueMatrix(projection, clip);
  reflectionCamera.SetProjectionMatrix(projection);

  // A layer that is not defined counts as -1, whose bit is the last.
  reflectionCamera.cullingMask =
      static_cast<int>(1U << (static_cast<unsigned>(Layers::NameToLayer("PLAYER")) % 32));
  reflectionCamera.targetTexture = mTex;

  // Mirroring reverses the winding of triangles; without this the front faces would be culled in
  // place of the back ones.
  Gpu::SetInvertCulling(true);
  reflectionCamera.Render();
  reflectionCamera.SetEnabled(false);
}

Camera& KzReflection::GetReflectionCamera(Camera& current, Material& mat, int textureSize) {
  // A new quality takes effect here at the next notice: going from High to Uber replaces the 512
  // texture with one of 1024.
  if (!mTex || textureSize != mTexSize) {
    Clear();
    mTex = MakeCounted<RenderTexture>(textureSize, textureSize, kTextureDepthBits);
    mTex->SetName(fmt::format("__MirrorReflection{}", InstanceId()));
    mTexSize = textureSize;
  }

  // A camera seen for the first time gets an empty handle here, which the next step fills.
  Handle<Camera>& reflectionCamera = mCameras[current.InstanceId()];
  if (!reflectionCamera) {
    SceneObject& object = SceneObject::Create(
        fmt::format("Mirror Refl Camera id{} for {}", InstanceId(), current.InstanceId()));
    reflectionCamera = object.AddComponent<Camera>();
    reflectionCamera->SetEnabled(false);
    // Attached only on creation. Disabling destroys these cameras, so the next enabling attaches
    // its new buffer to new ones.
    reflectionCamera->AddCommandBuffer(CameraEvent::AfterForwardOpaque, commandBuffer);
  }

  mat.SetTexture(RenderGlobals::_ReflectionTex, mTex);
  mat.SetFloat(RenderGlobals::_ReflectionTint, reflectionTint);
  if (!mat.IsKeywordEnabled(kReflectionKeyword)) mat.EnableKeyword(kReflectionKeyword);
  return *reflectionCamera;
}

}  // namespace kv

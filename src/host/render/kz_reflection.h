// A real-time mirror image on a flat surface, such as a floor or a pool, drawn before the main
// camera culls and handed to the surface's material.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/camera.h"
#include "engine/graphics/command_buffer.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace kv {

// Sits beside the surface's renderer; the plane runs through the object's origin, raised by
// posYOffset, across its up direction. The mirror image holds the layer "PLAYER" and the renderers
// under reflectionTarget, and nothing below the plane. Scenes name it "KzReflection.KzReflection".
class KzReflection : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  enum class Quality : std::int32_t { Fastest, Low, Medium, High, Uber };

  static inline const std::string floorShaderName = "Kv/General/Standard Environment_Floor";
  static inline const std::string waterShaderName = "Kw/Water(RealTime Reflection)";

  // The preference "MRQuality", 3 when absent. A component reads it once, when it is created.
  static int GetQuality();
  // Sets the quality of every reflection there is, or, when there is none, stores it.
  static void SetQuality(Quality q);

  int reflectionTextureSize() const;  // 0 outside the five qualities: no reflection

  static float SignExt(float a);
  // Mirrors across the plane (a, b, c, d), whose normal has unit length.
  static void CalculateReflectionMatrix(Matrix4& reflectionMat, Vector4 plane);
  // Moves the near plane of the projection onto the clip plane, given in camera space.
  static void CalculateObliqueMatrix(Matrix4& projection, Vector4 clipPlane);
  static Vector4 CameraSpacePlane(const Camera& cam, Vector3 pos, Vector3 normal, float sideSign);
  static void CopyCamera(const Camera& src, Camera& dest);

  Quality quality = Quality::High;
  Handle<SceneObject> reflectionTarget;
  float reflectionTint = 0;  // the material's "_ReflectionTint"
  float posYOffset = 0;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void initCullingGroup();
  bool CheckShader();  // disables the component unless the surface has a reflection shader
  void PopulateCommandBuffer();
  void Clear();  // destroys the texture
  void OnPreCull(Camera& camera);
  bool MayRender();
  Camera& GetReflectionCamera(Camera& current, Material& mat, int textureSize);

  Handle<Transform> mTrans;
  std::unordered_map<std::uint64_t, Handle<Camera>> mCameras;  // by the source camera's id
  Handle<RenderTexture> mTex;
  int mTexSize = 0;
  Handle<Renderer> mRen;
  static inline bool mIsRendering = false;  // while any reflection renders
  std::shared_ptr<CommandBuffer> commandBuffer;
  // One sphere where the object was at enable, tested by the main camera of that time.
  std::unique_ptr<CullingGroup> cullingGroup;
  bool cullingUntested = false;  // until the first pre-cull after enable
  Callback<void(Camera&)> preCull_;
};

}  // namespace kv

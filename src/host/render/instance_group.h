// One mesh and material repeated at many poses: static scenery stored as one component, which
// draws the instances that its culling group last found in view, all in one instanced draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/material_property_block.h"
#include "engine/scene/behaviour.h"

namespace kv {

// Its InstanceGroupManager, on the same object, decides when the culling group is tested. A group
// of more than Graphics::kMaxInstances is drawn in several calls.
class InstanceGroup : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The authoring step's entry. The material is copied twice: for plain draws, and with the shader
  // of its name followed by "(instanced)" for instanced ones. A lightmapIndex other than -1 must
  // name one of LightmapSettings::lightmaps.
  void Init(Handle<Mesh> mesh, const Material& material, std::vector<Vector4> lightmapST,
            int lightmapIndex, int instanceCount, std::vector<Matrix4> mat44,
            std::vector<Vector4> boundingSphere);

  // Switches the culling group's test on (all spheres, by the culling camera) or off.
  void ResetCull(bool enabled);
  // Takes the instances in view and nearer than the culling distance.
  void UpdateCullingGroup();
  void UpdateCullingCamera(Camera* camera);
  void UpdateCullingDistance(float distance);
  void Draw();

  // From enabling to disabling.
  bool HasCullingGroup() const { return cullingGroup != nullptr; }
  int VisibleCount() const { return resultNum; }

  int instanceCount = 0;
  Handle<Mesh> mesh;
  std::vector<Matrix4> mat44;       // the pose of each instance
  std::vector<Vector4> lightmapST;  // scale and offset of each instance's lightmap coordinates
  bool overrideCullMode = false;    // draws both sides of the instanced material
  Handle<Material> realMaterial;    // for instanced draws
  Handle<Material> originalMaterial;
  int lightmapIndex = -1;  // none
  // Optional: a centre and a radius for each instance. Without one for each, every instance gets
  // a radius of 20 about its position.
  std::vector<Vector4> packedSpheres;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void DrawInstanced();

  std::unique_ptr<MaterialPropertyBlock> properties;  // only for a lightmapped group
  std::unique_ptr<CullingGroup> cullingGroup;
  bool cullEnabled = false;
  // Of the instances in view, the first resultNum of each.
  std::vector<Matrix4> _mat44;
  std::vector<Vector4> _lightmapST;
  std::vector<int> resultIndices;  // into mat44
  int resultNum = 0;
  Handle<Camera> mainCamera;  // the culling camera, and the one that plain draws go to
};

}  // namespace kv

// Grass: patches of instances, culled one sphere a patch, and drawn in instanced batches of 1000
// of one mesh and one material, each instance with a vector of its own, "_PackedInfo".
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/material_property_block.h"
#include "engine/scene/behaviour.h"

namespace kv {

// Switched on and off with its object. A device without instancing shows no grass: the object
// is switched off.
class GrassGroupManager : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static constexpr int kBatch = 1000;

  struct GrassGroupInfo {
    static const Type kType;

    int grassCount = 0;
    std::vector<Matrix4> mat44;       // at least grassCount
    std::vector<Vector4> packedInfo;  // likewise
  };

  // These do nothing while the manager is off.
  void UpdateCullingCamera(Camera* camera);
  void UpdateCullingDistance(float distance);  // half of it, held between 60 and 120
  // The per-frame step: fills the batches from the patches in view, whole runs at a time, and
  // draws each that is full and then the rest.
  void DrawVisible();
  // The first count instances of the batch.
  void Draw(int count);
  void destroyCullingGroup();

  int VisibleCount() const { return resultNum; }  // of the patches

  bool DebugMode = false;  // stored; nothing reads it
  Handle<Mesh> grassMesh;
  Handle<Material> grassMaterial;
  int castShadows = 0;                          // stored; the draws cast no shadows
  bool receiveShadows = false;                  // stored; the draws receive none
  std::vector<GrassGroupInfo> grassGroupInfos;  // entry i has sphere i
  std::vector<Vector4> packedSpheres;           // centre and radius of each patch

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void PreRender(Camera& camera);

  Handle<Camera> mainCamera;
  std::vector<Matrix4> _mat44;
  std::vector<Vector4> _packedInfo;
  std::unique_ptr<MaterialPropertyBlock> properties;
  std::vector<int> resultIndices;  // of the patches in view
  int resultNum = 0;
  std::unique_ptr<CullingGroup> cullingGroup;
  Callback<void(Camera&)> preRender_ = [this](Camera& camera) { PreRender(camera); };
};

}  // namespace kv

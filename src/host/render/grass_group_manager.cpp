/*
 * Turns the stored patches into instanced draws in three stages that meet in the list of visible
 * patches. Enabling builds the culling group and the batch buffers, each pre-render of the culling
 * camera refreshes the list, and each frame copies the listed patches into the buffers and draws
 * them. A frame therefore draws what the latest query found.
 */
#include "host/render/grass_group_manager.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/float_runs.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"
#include "host/render/scenery_culling.h"

namespace kv {
namespace {

// Used as it is at enabling, without the halving that UpdateCullingDistance applies.
constexpr float kDefaultDistance = 120;
constexpr float kLeastDistance = 60;
constexpr float kMostDistance = 120;

}  // namespace

const Type GrassGroupManager::GrassGroupInfo::kType =
    Describe<GrassGroupInfo>("GrassGroupManager.GrassGroupInfo")
        .Field<&GrassGroupInfo::grassCount>("grassCount")
        .Field<&GrassGroupInfo::mat44>("mat44")
        .Field<&GrassGroupInfo::packedInfo>("packedInfo");

const Type GrassGroupManager::kType =
    Describe<GrassGroupManager>("GrassGroupManager")
        .Field<&GrassGroupManager::DebugMode>("DebugMode")
        .Field<&GrassGroupManager::grassMesh>("grassMesh")
        .Field<&GrassGroupManager::grassMaterial>("grassMaterial")
        .Field<&GrassGroupManager::castShadows>("castShadows")
        .Field<&GrassGroupManager::receiveShadows>("receiveShadows")
        .Field<&GrassGroupManager::grassGroupInfos>("grassGroupInfos")
        .Field<&GrassGroupManager::packedSpheres>("packedSpheres");

void GrassGroupManager::OnEnable() {
  if (!grassMesh || !grassMaterial || !Graphics::SupportsInstancing()) {
    // Switches the whole object off, whereas a mesh or material lost later makes OnFrame switch
    // off only this component.
    GetSceneObject().SetActive(false);
    return;
  }
  std::vector<BoundingSphere> spheres;
  spheres.reserve(packedSpheres.size());
  for (const Vector4& sphere : packedSpheres) spheres.push_back({Vector3(sphere), sphere.w});
  mainCamera = Camera::Main();
  cullingGroup = MakeSceneryCulling(spheres, kDefaultDistance, mainCamera.Get());
  // There is room for every sphere, so a query that finds them all still fits.
  resultIndices.assign(spheres.size(), 0);
  // Disabling leaves the old count in place. Kept here, it would make the next frame draw patch 0
  // again and again from the zeroed list.
  resultNum = 0;

  _mat44.assign(kBatch, Matrix4());
  _packedInfo.assign(kBatch, Vector4());
  properties = std::make_unique<MaterialPropertyBlock>();
  Camera::onPreRender += preRender_;
  grassMaterial->enableInstancing = true;
}

void GrassGroupManager::OnDisable() {
  destroyCullingGroup();
  Camera::onPreRender -= preRender_;
}

// The culling group is live all the time, and the camera has just tested it.
void GrassGroupManager::PreRender(Camera& camera) {
  // The callback runs for other cameras too, whose views must not replace the result.
  if (&camera != mainCamera.Get() || !cullingGroup) return;
  resultNum = cullingGroup->QueryIndices(true, 0, resultIndices);
}

void GrassGroupManager::OnFrame() {
  if (!grassMesh || !grassMaterial) {
    SetEnabled(false);
    return;
  }
  DrawVisible();
}

void GrassGroupManager::DrawVisible() {
  if (resultNum < 1 || !grassMesh || !grassMaterial) return;
  int n = 0;  // in the batch
  for (int i = 0; i < resultNum; ++i) {
    // A sphere's index serves as the patch's index, so grassGroupInfos must be at least as long as
    // packedSpheres.
    const GrassGroupInfo& patch = grassGroupInfos[resultIndices[i]];
    // No more than its lists hold, whatever its count says.
    const int count = std::min({patch.grassCount, static_cast<int>(patch.mat44.size()),
                                static_cast<int>(patch.packedInfo.size())});
    for (int src = 0; src < count;) {
      // A patch may be split between batches. With patches of 700 and 600, the second gives 300 to
      // fill the first batch, which is drawn, and its other 300 start the next. The batch is never
      // full here, so len is at least 1 and the loop ends.
      const int len = std::min(count - src, kBatch - n);
      CopyRun(patch.mat44.data() + src, len, _mat44.data() + n);
      CopyRun(patch.packedInfo.data() + src, len, _packedInfo.data() + n);
      n += len;
      src += len;
      if (n == kBatch) {
        Draw(kBatch);
        n = 0;
      }
    }
  }
  if (n >= 1) Draw(n);
}

void GrassGroupManager::Draw(int count) {
  properties->Clear();
  // The whole buffer is passed, and slots past count may hold values of an earlier batch; the
  // instance count keeps them out of the draw.
  properties->SetVectorArray("_PackedInfo", _packedInfo);
  Graphics::DrawMeshInstanced(*grassMesh, 0, *grassMaterial, _mat44, count, properties.get());
}

void GrassGroupManager::UpdateCullingCamera(Camera* camera) {
  if (!cullingGroup) return;
  // PreRender compares against this handle, so it has to change together with the group's camera.
  mainCamera = camera;
  AimSceneryCulling(*cullingGroup, camera);
}

void GrassGroupManager::UpdateCullingDistance(float distance) {
  if (!cullingGroup) return;
  // A distance of 200 gives 100, while 300 gives 150 and is held to 120.
  const float distances[] = {std::clamp(distance * 0.5F, kLeastDistance, kMostDistance)};
  cullingGroup->SetBoundingDistances(distances);
}

void GrassGroupManager::destroyCullingGroup() { cullingGroup.reset(); }

}  // namespace kv

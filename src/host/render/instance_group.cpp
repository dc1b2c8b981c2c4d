/*
 * Keeps the full set of instances apart from a compact copy of those in view, and draws from the
 * second. Init stores the data and prepares the materials, and enabling builds the culling group
 * and sizes the copies. After that, a culling pass runs ResetCull(true), UpdateCullingGroup and
 * ResetCull(false) in that order. Draw needs no live test: it repeats the last result until a
 * later pass replaces it.
 */
#include "host/render/instance_group.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/lightmaps.h"
#include "engine/scene/scene_object.h"
#include "host/render/render_globals.h"
#include "host/render/scenery_culling.h"

namespace kv {
namespace {

constexpr float kDefaultRadius = 20;
constexpr float kDefaultDistance = 300;
constexpr int kPlainDrawLayer = 1;

Vector3 Translation(const Matrix4& matrix) { return matrix[3]; }

}  // namespace

const Type InstanceGroup::kType = Describe<InstanceGroup>("InstanceGroup")
                                      .Field<&InstanceGroup::instanceCount>("instanceCount")
                                      .Field<&InstanceGroup::mesh>("mesh")
                                      .Field<&InstanceGroup::mat44>("mat44")
                                      .Field<&InstanceGroup::lightmapST>("lightmapST")
                                      .Field<&InstanceGroup::overrideCullMode>("overrideCullMode")
                                      .Field<&InstanceGroup::realMaterial>("realMaterial")
                                      .Field<&InstanceGroup::originalMaterial>("originalMaterial")
                                      .Field<&InstanceGroup::lightmapIndex>("lightmapIndex")
                                      .Field<&InstanceGroup::packedSpheres>("packedSpheres");

void InstanceGroup::Init(Handle<Mesh> mesh, const Material& material,
                         std::vector<Vector4> lightmapST, int lightmapIndex, int instanceCount,
                         std::vector<Matrix4> mat44, std::vector<Vector4> boundingSphere) {
  // Checked before anything is stored, so a refused call leaves the group as it was.
  if (lightmapIndex != -1 &&
      (lightmapIndex < 0 || lightmapIndex >= std::ssize(LightmapSettings::lightmaps))) {
    throw Error(ErrorKind::OutOfRange, "there is no lightmap {} of {}", lightmapIndex,
                LightmapSettings::lightmaps.size());
  }
  this->mesh = std::move(mesh);
  this->instanceCount = instanceCount;
  this->mat44 = std::move(mat44);
  this->lightmapST = std::move(lightmapST);
  this->lightmapIndex = lightmapIndex;
  packedSpheres = std::move(boundingSphere);
  originalMaterial = material.Copy();
  // A second copy, so that the shader, keywords and textures set below reach neither the plain
  // draws nor the caller's material.
  realMaterial = material.Copy();
  const Shader* shader = material.GetShader();
  // A shader named "Grass" leads to "Grass(instanced)"; without a shader, the name looked up is
  // just "(instanced)".
  realMaterial->SetShader(Shader::Find((shader ? shader->Name() : "") + "(instanced)"));
  realMaterial->EnableKeyword("INSTANCING_ON");
  if (lightmapIndex == -1) {
    // The copied material may have had the keyword on.
    realMaterial->DisableKeyword("LIGHTMAP_ON");
    return;
  }
  const LightmapData& lightmap = LightmapSettings::lightmaps[lightmapIndex];
  realMaterial->SetTexture(RenderGlobals::_LightMap_Light, Handle<Texture>(lightmap.lightmapColor));
  realMaterial->SetTexture(RenderGlobals::_LightMap_Dir, Handle<Texture>(lightmap.lightmapDir));
  realMaterial->EnableKeyword("LIGHTMAP_ON");
}

void InstanceGroup::OnEnable() {
  if (mat44.empty() || !mesh || !realMaterial) {
    GetSceneObject().SetActive(false);  // and with it the manager and the other groups
    return;
  }
  realMaterial->enableInstancing = true;

  // The stored spheres are used for all or for none: 10 poses with 9 spheres give all 10 the
  // default radius.
  const bool ownSpheres = packedSpheres.size() == mat44.size();
  std::vector<BoundingSphere> spheres;
  spheres.reserve(mat44.size());
  for (std::size_t i = 0; i < mat44.size(); ++i) {
    spheres.push_back(ownSpheres ? BoundingSphere{Vector3(packedSpheres[i]), packedSpheres[i].w}
                                 : BoundingSphere{Translation(mat44[i]), kDefaultRadius});
  }
  mainCamera = Camera::Main();
  cullingGroup = MakeSceneryCulling(spheres, kDefaultDistance, mainCamera.Get());
  // Matches the new group, which starts with its spheres and camera in place. ResetCull does
  // nothing when the state is already the one asked for, so a wrong value here would block the
  // first switch.
  cullEnabled = true;

  // The lists are new, so what was found before no longer counts.
  const std::size_t count = std::max(instanceCount, 0);
  // The lists share one length because UpdateCullingGroup fills them at the same positions. A
  // negative instanceCount counts as 0.
  resultIndices.assign(count, 0);
  _mat44.assign(count, Matrix4());
  resultNum = 0;
  if (lightmapIndex != -1) {
    _lightmapST.assign(count, Vector4());
    properties = std::make_unique<MaterialPropertyBlock>();
  }
  if (overrideCullMode) realMaterial->SetFloat(RenderGlobals::_Culling, 0);
}

// The result count stays until the next enabling, but HasCullingGroup turns false, so the
// manager's culling passes skip this group.
void InstanceGroup::OnDisable() { cullingGroup.reset(); }

void InstanceGroup::ResetCull(bool enabled) {
  if (enabled == cullEnabled || !cullingGroup) return;
  // Without spheres or a camera the group has nothing to test. The spheres themselves are kept, so
  // restoring the count brings them back.
  cullingGroup->SetBoundingSphereCount(enabled ? static_cast<int>(mat44.size()) : 0);
  cullingGroup->targetCamera = enabled ? mainCamera : nullptr;
  cullEnabled = enabled;
}

void InstanceGroup::UpdateCullingGroup() {
  if (!cullingGroup) return;
  // Must run while the test is on, since a group with no spheres finds nothing and the scenery
  // would vanish. Band 0 is the part nearer than the culling distance.
  resultNum = cullingGroup->QueryIndices(true, 0, resultIndices);
  if (resultNum == 0) return;
  // Packs the visible poses to the front: indices 2 and 5 put mat44[2] and mat44[5] into slots 0
  // and 1.
  for (int i = 0; i < resultNum; ++i) _mat44[i] = mat44[resultIndices[i]];
  if (lightmapIndex == -1 || !properties) return;
  for (int i = 0; i < resultNum; ++i) {
    const auto index = static_cast<std::size_t>(resultIndices[i]);
    // Follows the same order as the poses, so each instance keeps its own lightmap coordinates. A
    // missing entry becomes zeros.
    _lightmapST[i] = index < lightmapST.size() ? lightmapST[index] : Vector4();
  }
  properties->Clear();
  properties->SetVectorArray(RenderGlobals::_LightMap_ST, _lightmapST);
}

void InstanceGroup::UpdateCullingCamera(Camera* camera) {
  if (cullingGroup) AimSceneryCulling(*cullingGroup, camera);
  // Stored even without a culling group, for plain draws and for the next ResetCull(true);
  // enabling replaces it with the main camera.
  mainCamera = camera;
}

void InstanceGroup::UpdateCullingDistance(float distance) {
  if (!cullingGroup) return;
  // One distance makes one near band, the one that UpdateCullingGroup asks for.
  const float distances[] = {distance};
  cullingGroup->SetBoundingDistances(distances);
}

void InstanceGroup::Draw() {
  if (resultNum == 0 || !mesh) return;
  if (Graphics::SupportsInstancing()) {
    if (realMaterial) DrawInstanced();
    return;
  }
  if (!originalMaterial) return;
  // Plain draws get no lightmap scale and offset.
  for (int i = 0; i < resultNum; ++i) {
    // Reads the full list through the indices, one call for each visible instance.
    Graphics::DrawMesh(*mesh, mat44[resultIndices[i]], *originalMaterial, kPlainDrawLayer,
                       mainCamera.Get());
  }
}

void InstanceGroup::DrawInstanced() {
  if (resultNum <= Graphics::kMaxInstances) {
    // The block already holds the whole lightmap list, in step with the poses. Without a lightmap
    // the pointer is null.
    Graphics::DrawMeshInstanced(*mesh, 0, *realMaterial, _mat44, resultNum, properties.get());
    return;
  }
  // Each call takes its own part of the lightmap list; the block is copied at the call.
  for (int first = 0; first < resultNum; first += Graphics::kMaxInstances) {
    // The last part may be shorter: 2500 instances under a limit of 1000 would go as 1000, 1000
    // and 500.
    const int count = std::min(resultNum - first, Graphics::kMaxInstances);
    if (properties) {
      properties->Clear();
      properties->SetVectorArray(RenderGlobals::_LightMap_ST,
                                 std::span(_lightmapST).subspan(first, count));
    }
    Graphics::DrawMeshInstanced(*mesh, 0, *realMaterial, std::span(_mat44).subspan(first, count),
                                count, properties.get());
  }
}

}  // namespace kv

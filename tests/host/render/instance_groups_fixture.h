// A camera 10 before the origin, looking along z, and the object that holds the instance groups
// under the scene's root "scene", made inactive for the test to fill.
#pragma once

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/lighting.h"
#include "engine/scene/scene_object.h"
#include "host/render/instance_group_manager.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {

class InstanceGroups : public Engine {
 protected:
  static constexpr int kSide = 64;

  InstanceGroups() {
    Screen::SetSize(kSide, kSide);
    camera.GetSceneObject().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera.backgroundColor = kBlack;
    SceneObject::Create("sun").GetTransform().SetEulerAngles({50, 30, 0});
    SceneObject::Find("sun")->AddComponent<Light>();
    holder.GetTransform().SetParent(&SceneObject::Create("scene").GetTransform());
    holder.SetActive(false);
  }

  // A group of unit cubes at the positions, each turned a little differently.
  InstanceGroup& AddGroup(const std::vector<Vector3>& positions, int lightmapIndex = -1,
                          const std::vector<Vector4>& lightmapST = {}) {
    std::vector<Matrix4> poses;
    for (const Vector3& position : positions) {
      poses.push_back(glm::translate(Matrix4(), position) *
                      glm::mat4_cast(FromEuler({20, 30 + position.x * 10, 0})) *
                      glm::scale(Matrix4(), Vector3(0.8F)));
    }
    auto& group = holder.AddComponent<InstanceGroup>();
    group.Init(cube, *material, lightmapST, lightmapIndex, static_cast<int>(poses.size()), poses,
               {});
    return group;
  }

  static Image Frame() {
    Step();
    return Gpu::ReadPixels(nullptr);
  }

  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
  SceneObject& holder = SceneObject::Create("groups");
  InstanceGroupManager& manager = holder.AddComponent<InstanceGroupManager>();
  const Handle<Mesh> cube = Resources::Load<Mesh>("meshes/cube");
  const Handle<Material> material = Resources::Load<Material>("materials/default");
};

}  // namespace kv

// The script utility's hold on the culling managers under "scene".
#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "host/render/grass_group_manager.h"
#include "host/render/instance_group_manager.h"
#include "support/game.h"

namespace kv {
namespace {

// Scenery 50 and 75 before the camera, and grass 40 and 90 before it, as a script sees them.
class CullingManagers : public Game {
 protected:
  void SetUp() override {
    Boot();  // loads the start scene, so the objects are made after it
    // A fixed, square screen keeps what the camera sees the same on every machine.
    Screen::SetSize(32, 32);
    camera = &SceneObject::Create("camera").AddComponent<Camera>();
    // The tag is how SetCurrentCamera(nil) finds its way back to this camera.
    camera->GetSceneObject().SetTag("MainCamera");
    scenery = &SceneObject::Create("scenery");
    scenery->AddComponent<InstanceGroupManager>();
    group = &scenery->AddComponent<InstanceGroup>();
    grass = &SceneObject::Create("grass");
    grassManager = &grass->AddComponent<GrassGroupManager>();
    Transform& root = SceneObject::Create("scene").GetTransform();
    scenery->GetTransform().SetParent(&root);
    grass->GetTransform().SetParent(&root);
    // Both objects are off while they are filled and come on below, so the managers become active
    // with their meshes, groups and spheres in place.
    scenery->SetActive(false);
    grass->SetActive(false);

    // The spheres stand at the same places as the matrices, each with radius 1, so the culling
    // tests match what is drawn.
    group->Init(Resources::Load<Mesh>("meshes/cube"),
                *Resources::Load<Material>("materials/default"), {}, -1, 2,
                {Moved({0, 0, 50}), Moved({0, 0, 75})}, {{0, 0, 50, 1}, {0, 0, 75, 1}});
    grassManager->grassMesh = Resources::Load<Mesh>("meshes/quad");
    grassManager->grassMaterial = MakeCounted<Material>(Shader::Find("Engine/Grass"));
    // A group and its sphere are added in the same round, which keeps the two lists in step.
    for (const float z : {40, 90}) {
      grassManager->grassGroupInfos.push_back(
          {.grassCount = 1, .mat44 = {Moved({0, 0, z})}, .packedInfo = {{1, 1, 1, 1}}});
      grassManager->packedSpheres.emplace_back(0, 0, z, 1);
    }
    scenery->SetActive(true);
    grass->SetActive(true);
    Step();
  }

  // After a quick move of the camera and back, so that the scenery is tested again.
  std::pair<int, int> Visible() {
    // The moves of 6 and -6 cancel out, so the distances in the tests still hold when the counts
    // are read. The scenery comes first in the result, the grass second.
    for (const float z : {6, -6}) {
      camera->GetTransform().SetPosition(camera->GetTransform().Position() + Vector3(0, 0, z));
      Step();
    }
    return {group->VisibleCount(), grassManager->VisibleCount()};
  }

  Camera* camera = nullptr;
  SceneObject* scenery = nullptr;
  InstanceGroup* group = nullptr;
  SceneObject* grass = nullptr;
  GrassGroupManager* grassManager = nullptr;
};

TEST_F(CullingManagers, TheDistanceReachesBothEachInItsOwnWay) {
  EXPECT_EQ(Visible(), std::pair(2, 2));                             // 300 and 120 at the start
  // 120 times 0.5 gives 60, which lies between the limits 30 and 70. That reaches the scenery at
  // 50 but not at 75, and the grass at 40 but not at 90. The second call gives 400 for the
  // scenery, while the grass keeps to 120, enough for 90.
  Run("KvUtil.SetInstacedGroupsCullingDistance(120, 0.5, 30, 70)");  // 60; grass 60
  EXPECT_EQ(Visible(), std::pair(1, 1));
  Run("KvUtil.SetInstacedGroupsCullingDistance(400, 1, 0, 500)");  // 400; grass 120
  EXPECT_EQ(Visible(), std::pair(2, 2));
}

TEST_F(CullingManagers, SwitchingOffAndOnAgainFindsBothManagers) {
  Run("KvUtil.SetInstacedGroupsActive(false)");
  EXPECT_FALSE(scenery->IsActiveSelf());
  EXPECT_FALSE(grass->IsActiveSelf());
  // The managers' objects are inactive by now, so the search below the root has to include
  // inactive ones.
  Run("KvUtil.SetInstacedGroupsActive(true)");
  EXPECT_TRUE(scenery->IsActiveSelf());
  EXPECT_TRUE(grass->IsActiveSelf());
  Step();
  EXPECT_EQ(Visible(), std::pair(2, 2));
}

TEST_F(CullingManagers, TheCurrentCameraIsGivenOrTheMainOne) {
  // The camera sits on a child of the object that is passed in, so it must be searched for below
  // it. From 200 it looks further along z, away from everything between 40 and 90. The holder
  // stands at the origin, so the new parent does not move it.
  Run(R"(
    away = Engine.SceneObject('away')
    away.transform.position = Engine.Vector3(0, 0, 200)
    holder = Engine.SceneObject('holder')
    away.transform:SetParent(holder.transform)
    away:AddComponent(Engine.Camera).targetTexture = Engine.RenderTexture(8, 8)
    KvUtil.SetCurrentCamera(holder))");
  Step();
  EXPECT_EQ(Visible(), std::pair(0, 0));  // both lie behind it
  Run("KvUtil.SetCurrentCamera(nil)");
  EXPECT_EQ(Visible(), std::pair(2, 2));
}

TEST_F(CullingManagers, WithoutTheSceneRootNothingHappens) {
  // An inactive root is not found. The scenery's own switch does not depend on its parent, so it
  // still reads true unless the call reached it; the three calls must also raise no error.
  SceneObject::Find("scene")->SetActive(false);
  Run(R"(
    KvUtil.SetInstacedGroupsActive(false)
    KvUtil.SetInstacedGroupsCullingDistance(1, 1, 1, 1)
    KvUtil.SetCurrentCamera(nil))");
  EXPECT_TRUE(scenery->IsActiveSelf());
}

}  // namespace
}  // namespace kv

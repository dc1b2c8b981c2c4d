// Instanced scenery: which groups are tested in which frame, what is drawn, and in how many calls.
#include "engine/graphics/culling_group.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/lightmaps.h"
#include "instance_groups_fixture.h"

namespace kv {
namespace {

// Group i holds i + 1 instances, so the number of spheres tested in a frame tells which were.
class GroupCycle : public InstanceGroups {
 protected:
  GroupCycle() {
    // The sizes 1 to 5 add up to 15, so 15 means that all groups were tested, and any smaller
    // number names a single group. They stand at x = -2 to 2, all in view.
    for (int i = 0; i < 5; ++i) AddGroup(std::vector<Vector3>(i + 1, Vector3(i - 2, 0, 0)));
    holder.SetActive(true);
  }

  // Spheres tested in the next frame, after the camera has moved by `step`.
  static std::uint64_t Tested(Camera& camera, Vector3 step = {}) {
    camera.GetTransform().SetPosition(camera.GetTransform().Position() + step);
    // The count is taken after the move and before the Step, so that it covers the tests of that
    // one frame.
    const std::uint64_t before = CullingGroup::SpheresTested();
    Step();
    return CullingGroup::SpheresTested() - before;
  }
};

TEST_F(GroupCycle, AStillCameraTestsEveryGroupOnceAfterEnablingAndThenNone) {
  EXPECT_EQ(Tested(camera), 15U);
  EXPECT_EQ(Tested(camera), 0U);
  // The interval reads -1 while the camera rests and no group is waiting for its turn.
  EXPECT_EQ(manager.UpdateInterval(), -1);
  EXPECT_EQ(Tested(camera), 0U);
  // What the first frame found is drawn on, one call a group.
  const std::uint64_t draws = Gpu::DrawCount();
  const Image picture = Frame();
  EXPECT_EQ(Gpu::DrawCount() - draws, 5U);
  // A unit is about 5.5 pixels wide at this distance, so the cubes at x = -2 to 2 stand around
  // columns 21 to 43, with 32 in the middle.
  for (const int x : {21, 27, 32, 37, 43}) {
    EXPECT_THAT(picture.GetPixel(x, kSide / 2), testing::Not(IsColor(kBlack))) << x;
  }
}

TEST_F(GroupCycle, SlowMovesTestOneGroupInFiveAndQuickOnesAll) {
  const Vector3 slow{0.1F, 0, 0};
  const Vector3 drift{0, 0.004F, 0};
  // Slow frames take the groups in turn, starting with the second, the one of 2 spheres. The move
  // by 6 tests all and starts the turn afresh, so a 2 follows it again. Frames that test nothing
  // do not use up a turn: after that 2 and three idle frames comes the 3. Drift is measured from
  // where the camera stood at the last test, not from the frame before, so 0.004 and 0.008 are too
  // little, but 0.012 is enough.
  const struct {
    Vector3 step;
    std::uint64_t tested;  // the size of the group, or of all
  } kFrames[] = {{{}, 15},   {slow, 2},  {slow, 3},       {slow, 4}, {slow, 5},
                 {slow, 1},  {slow, 2},  {{0, 0, 6}, 15}, {slow, 2}, {{}, 0},
                 {drift, 0}, {drift, 0}, {drift, 3},  // the drift adds up to 0.012 from the last
                 {drift, 0}};
  int frame = 0;
  for (const auto& [step, tested] : kFrames) {
    EXPECT_EQ(Tested(camera, step), tested) << "frame " << frame++;
  }
}

TEST_F(GroupCycle, ATurnPastTheLimitsIsAQuickChangeAndANewCameraFarOffToo) {
  Tested(camera);
  camera.GetTransform().SetEulerAngles({0, 3, 0});  // dot 0.9986: slow
  EXPECT_EQ(Tested(camera), 2U);
  // The turn counts from the direction last tested: from 3 to 14 degrees is 11, whose cosine is
  // 0.982.
  camera.GetTransform().SetEulerAngles({0, 14, 0});  // 0.982 from the last: quick
  EXPECT_EQ(Tested(camera), 15U);

  Camera& other = SceneObject::Create("other").AddComponent<Camera>();
  other.GetTransform().SetPosition({50, 0, -10});
  other.depth = 1;
  // The new camera stands 50 away from the old one, which counts as a quick move, so all groups
  // are tested for it at once.
  manager.UpdateCullingCamera(&other);
  EXPECT_EQ(Tested(other), 15U);
  EXPECT_EQ(Tested(other), 0U);
  camera.GetTransform().SetPosition({0, 0, 40});  // the old camera counts no longer
  EXPECT_EQ(Tested(other), 0U);
}

TEST_F(InstanceGroups, OnlyWhatIsInViewAndNearerThanTheDistanceIsDrawn) {
  // With a radius of 20, their nearest points lie 0, 75, 30 and 130 from the camera.
  InstanceGroup& group = AddGroup({{0, 0, 0}, {0, 0, 85}, {60, 0, 0}, {0, 0, 40}, {0, 0, 140}});
  holder.SetActive(true);
  Step();
  // No distance has been set yet, so the instance 130 away still counts.
  EXPECT_EQ(group.VisibleCount(), 4);  // not the one off to the side
  // The limit is half the distance, held between 60 and 120, and without instancing it is halved
  // again. 200 gives 100 and keeps those at 0, 75 and 30; halved to 50 it loses the one at 75. 20
  // gives 10, raised to 60, and 400 gives 200, cut to 120, which still leaves out the one at 130.
  const struct {
    float distance;
    bool instancing;
    int visible;
  } kCases[] = {{200, true, 3},   // 100
                {200, false, 2},  // 50 without instancing
                {20, true, 2},    // held at 60
                {400, true, 3}};  // held at 120
  for (const auto& [distance, instancing, visible] : kCases) {
    Graphics::SetInstancingSupported(instancing);
    manager.UpdateCullingDistance(distance, 0.5F, 60, 120);
    // A camera at rest tests nothing, so a new distance would not show. Moving by 6 is quick
    // enough to test all groups, and moving back restores the distances worked out above before
    // the count is read.
    camera.GetTransform().SetPosition(camera.GetTransform().Position() + Vector3(0, 0, 6));
    Step();
    camera.GetTransform().SetPosition(camera.GetTransform().Position() - Vector3(0, 0, 6));
    Step();
    EXPECT_EQ(group.VisibleCount(), visible) << distance;
  }
}

TEST_F(InstanceGroups, InstancedAndPlainDrawsGiveTheSamePicture) {
  AddGroup({{-2, 0, 0}, {0, 1, 0}, {2.5F, -1, 1}, {40, 0, 0}});
  AddGroup({{-1, -2, 2}, {1, 2, -1}});
  holder.SetActive(true);
  Step();
  std::uint64_t draws = Gpu::DrawCount();
  const Image instanced = Frame();
  EXPECT_EQ(Gpu::DrawCount() - draws, 2U);

  // The switch takes effect in the next frame, without enabling the manager again. Each visible
  // instance then costs a call of its own: six less the one at x = 40.
  Graphics::SetInstancingSupported(false);
  draws = Gpu::DrawCount();
  const Image plain = Frame();
  EXPECT_EQ(Gpu::DrawCount() - draws, 5U);  // not the one out of view
  int covered = 0;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // ASSERT rather than EXPECT, so that a wrong picture stops at its first differing pixel.
      ASSERT_THAT(plain.GetPixel(x, y), IsColor(instanced.GetPixel(x, y))) << x << ", " << y;
      covered += plain.GetPixel(x, y) != kBlack;
    }
  }
  // Two black pictures would agree as well, so at least 103 of the 4096 pixels must show a cube.
  EXPECT_GT(covered, kSide * kSide / 40);
}

TEST_F(InstanceGroups, PlainDrawsGoToTheCullingCameraAlone) {
  AddGroup({{0, 0, 0}});
  holder.SetActive(true);
  Graphics::SetInstancingSupported(false);
  Camera& map = SceneObject::Create("map").AddComponent<Camera>();
  map.targetTexture = MakeCounted<RenderTexture>(kSide, kSide);
  // This camera stands where the culling camera stands and would see the cube too. Only its not
  // being the culling camera keeps its picture black.
  map.GetTransform().SetPosition({0, 0, -10});
  Step(2);
  EXPECT_THAT(Gpu::ReadPixels(nullptr).GetPixel(kSide / 2, kSide / 2),
              testing::Not(IsColor(kBlack)));
  EXPECT_THAT(Gpu::ReadPixels(map.targetTexture.Get()).GetPixel(kSide / 2, kSide / 2),
              IsColor(kBlack));
}

TEST_F(InstanceGroups, EachInstanceTakesItsOwnPartOfTheLightmapAlsoBeyond1023) {
  auto lightmap = MakeCounted<Texture2D>(2, 1);
  lightmap->SetPixel(0, 0, {0.5F, 0, 0, 1});
  lightmap->SetPixel(1, 0, {0, 0.5F, 0, 1});
  LightmapSettings::lightmaps = {{.lightmapColor = lightmap, .lightmapDir = nullptr}};
  // Piled up on the left but for the last, on the right; all in view.
  std::vector<Vector3> positions(1100, Vector3(-2, 0, 0));
  positions.back() = {2, 0, 0};
  // The first two numbers scale and the last two shift. A scale of 0 makes the whole cube read one
  // point, here the middle of the left texel at 0.25, and for the last instance that of the right
  // one at 0.75.
  std::vector<Vector4> scaleOffsets(positions.size(), Vector4(0, 0, 0.25F, 0.5F));
  scaleOffsets.back() = {0, 0, 0.75F, 0.5F};
  InstanceGroup& group = AddGroup(positions, 0, scaleOffsets);
  ASSERT_TRUE(group.realMaterial->IsKeywordEnabled("LIGHTMAP_ON"));
  holder.SetActive(true);
  Step();
  const std::uint64_t draws = Gpu::DrawCount();
  const Image picture = Frame();
  // One call takes at most 1023 instances, so the last of the 1100 falls into the second call. It
  // turns green only if that call reads its lightmap values from where the first one stopped.
  EXPECT_EQ(Gpu::DrawCount() - draws, 2U);
  const Color white = material->GetColor(PropertyId("_Color"));
  // The lightmap's 0.5 comes out as the full colour of the material, so it counts double.
  EXPECT_THAT(picture.GetPixel(kSide / 2 - 13, kSide / 2), IsColor(Color{white.r, 0, 0, 1}));
  EXPECT_THAT(picture.GetPixel(kSide / 2 + 13, kSide / 2), IsColor(Color{0, white.g, 0, 1}));
  // The lightmaps are shared by the whole program and would otherwise carry over into later tests.
  LightmapSettings::lightmaps.clear();
}

TEST_F(InstanceGroups, AGroupWithoutWhatItDrawsSwitchesOffItsObject) {
  const std::function<void(InstanceGroup&)> kFaults[] = {
      [](InstanceGroup& group) { group.mesh = nullptr; },
      [](InstanceGroup& group) { group.realMaterial = nullptr; },
      [](InstanceGroup& group) { group.mat44.clear(); }};
  for (const auto& fault : kFaults) {
    InstanceGroup& group = AddGroup({{0, 0, 0}});
    fault(group);
    holder.SetActive(true);
    EXPECT_FALSE(holder.IsActiveSelf());
    // The faulty group has to go, or it would switch the holder off again in the next case and
    // hide what that case tests.
    group.DestroyImmediate();
  }
}

TEST_F(InstanceGroups, WithoutASphereForEachInstanceEachGetsARadiusOf20) {
  // At x = 15 a sphere of radius 1 is out of view, but one of radius 20 reaches across the middle
  // of the picture. The second group has two spheres for one instance, so its list is not used and
  // the instance is drawn.
  InstanceGroup& own = AddGroup({{15, 0, 0}});
  own.packedSpheres = {{15, 0, 0, 1}};
  InstanceGroup& fallback = AddGroup({{15, 0, 0}});
  fallback.packedSpheres = {{15, 0, 0, 1}, {0, 0, 0, 1}};
  holder.SetActive(true);
  Step();
  EXPECT_EQ(own.VisibleCount(), 0);
  EXPECT_EQ(fallback.VisibleCount(), 1);
}

TEST_F(InstanceGroups, OverridingTheCullModeDrawsBothSides) {
  InstanceGroup& group = AddGroup({{0, 0, 0}});
  group.overrideCullMode = true;
  holder.SetActive(true);
  // The changes go to realMaterial, which is separate from originalMaterial; the latter keeps its
  // plain shader.
  EXPECT_EQ(group.realMaterial->GetFloat(PropertyId("_Culling")), 0);
  EXPECT_TRUE(group.realMaterial->enableInstancing);
  EXPECT_EQ(group.realMaterial->GetShader()->Name(), "Engine/Lit(instanced)");
  EXPECT_TRUE(group.realMaterial->IsKeywordEnabled("INSTANCING_ON"));
  EXPECT_EQ(group.originalMaterial->GetShader()->Name(), "Engine/Lit");
}

}  // namespace
}  // namespace kv

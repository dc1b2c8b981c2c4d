// Meshes given for a frame without a renderer, and the spheres that a camera tests for others.
#include "engine/graphics/camera.h"
#include "engine/graphics/culling_group.h"
#include "engine/graphics/debug_lines.h"
#include "engine/graphics/gpu_fixture.h"
#include "engine/graphics/graphics.h"
#include "engine/scene/scene_object.h"
#include "support/failure.h"

namespace kv {
namespace {

// A camera 5 before the origin, looking along z at a square of side 1 that fills its 16 pixels.
class FrameDraws : public GpuDrawing {
 protected:
  // Half of the view's height is 0.5, so one unit spans the 16 pixels and pixel n begins at n / 16
  // - 0.5: pixel 8 at 0, pixel 12 at 0.25.
  FrameDraws() {
    camera.orthographic = true;
    camera.orthographicSize = 0.5F;
    camera.GetTransform().SetPosition({0, 0, -5});
    red->enableInstancing = true;
  }

  // Step runs the frame that draws what was handed in before it, so a second call shows what is
  // left for the next frame.
  static Color Drawn() {
    Step();
    return Pixel();
  }

  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
  const Handle<Material> red = Tinted(kRed);
  // Quads a quarter to either side overlap in the middle: the first ends at x 0.25, so from pixel
  // 12 on just the second is seen.
  const std::vector<Matrix4> poses{Moved({-0.25F, 0, 0}), Moved({0.25F, 0, 0})};
};

TEST_F(FrameDraws, ADrawLastsTillTheEndOfTheFramesDrawingForTheCamerasThatSeeItsLayer) {
  Graphics::DrawMesh(*quad, {}, *red, 0);
  EXPECT_THAT(Drawn(), IsColor(kRed));
  EXPECT_THAT(Drawn(), IsColor(kBlack));

  camera.cullingMask = ~(1 << 3);
  Graphics::DrawMesh(*quad, {}, *red, 3);
  EXPECT_THAT(Drawn(), IsColor(kBlack));

  Camera& other = SceneObject::Create("other").AddComponent<Camera>();
  // A target of its own keeps this camera's picture off the screen, which Drawn reads.
  other.targetTexture = MakeCounted<RenderTexture>(kSide, kSide);
  Graphics::DrawMesh(*quad, {}, *red, 0, &other);
  EXPECT_THAT(Drawn(), IsColor(kBlack));
  other.GetTransform().SetPosition({0, 0, -5});
  Graphics::DrawMesh(*quad, {}, *red, 0, &other);
  Step();
  EXPECT_THAT(Pixel(8, 8, other.targetTexture.Get()), IsColor(kRed));
  other.GetSceneObject().DestroyImmediate();
  Graphics::DrawMesh(*quad, {}, *red, 0, &other);  // for a camera that is gone: for none
  EXPECT_THAT(Drawn(), IsColor(kBlack));
}

TEST_F(FrameDraws, WhatADrawIsGivenIsTakenAtTheCall) {
  std::vector<Matrix4> matrices = poses;
  MaterialPropertyBlock block;
  block.SetColor(PropertyId("_Color"), kGreen);
  Graphics::DrawMeshInstanced(*quad, 0, *red, matrices, 1, &block);
  // The frame is drawn after this: had the draw kept a view of the list, the quad would be far out
  // of sight, and without the block's green it would be red.
  matrices[0] = Moved({9, 9, 9});
  block.Clear();
  EXPECT_THAT(Drawn(), IsColor(kGreen));
  // One of the two matrices is counted, and its quad ends where pixel 12 begins.
  EXPECT_THAT(Pixel(12, 8), IsColor(kBlack));
}

TEST_F(FrameDraws, AnInstancedDrawNeedsADeviceAndAMaterialForItAndAtMost1023Instances) {
  const std::vector<Matrix4> many(1024);
  Graphics::DrawMeshInstanced(*quad, 0, *red, many, 1023);
  const auto plain = Tinted(kRed);
  // Each case breaks one condition; the count must also fit the list, so 3 fails for two poses.
  const struct {
    std::function<void()> draw;
    const char* failure;
  } kCases[] = {
      {[&] { Graphics::DrawMeshInstanced(*quad, 0, *red, many, 1024); }, "OutOfRange"},
      {[&] { Graphics::DrawMeshInstanced(*quad, 0, *red, poses, 3); }, "OutOfRange"},
      {[&] { Graphics::DrawMeshInstanced(*quad, 0, *red, poses, -1); }, "OutOfRange"},
      {[&] { Graphics::DrawMeshInstanced(*quad, 0, *red, poses, 1, nullptr, 32); }, "layer 32"},
      {[&] { Graphics::DrawMeshInstanced(*quad, 0, *plain, poses, 2); }, "instancing on"},
      {[&] {
         // This switch is static and stays off, so the case comes last, when the others have run
         // with instancing supported.
         Graphics::SetInstancingSupported(false);
         Graphics::DrawMeshInstanced(*quad, 0, *red, poses, 2);
       },
       "NotSupported"},
  };
  for (const auto& [draw, failure] : kCases) EXPECT_THAT(FailureOf(draw), HasSubstr(failure));
  Graphics::DrawMesh(*quad, {}, *red, 0);  // a draw of one still works
  EXPECT_THAT(Drawn(), IsColor(kRed));
}

TEST_F(FrameDraws, DebugLinesShowForAFrameBehindWhatStandsBeforeThem) {
  DebugLines::Draw({-1, 0, 0}, {1, 0, 0}, kGreen);
  DebugLines::Draw({0, -0.3F, 1}, {0, 0.3F, 1});
  EXPECT_EQ(DebugLines::Count(), 2U);
  // Half as wide and moved right, the quad covers x 0 to 0.5 at z 0.5, between the green line at z
  // 0 and the white one at z 1.
  Graphics::DrawMesh(*quad, Moved({0.25F, 0, 0.5F}) * Scaled({0.5F, 1, 1}), *red, 0);
  Step();
  EXPECT_EQ(DebugLines::Count(), 0U);
  EXPECT_THAT(Pixel(2, 8), IsColor(kGreen));
  EXPECT_THAT(Pixel(2, 7), IsColor(kGreen));  // two pixels wide
  EXPECT_THAT(Pixel(2, 5), IsColor(kBlack));
  EXPECT_THAT(Pixel(12, 8), IsColor(kGreen));  // before the quad
  // The white line straddles x 0, so it takes columns 7 and 8; the quad starts at column 8 and
  // hides that half.
  EXPECT_THAT(Pixel(7, 11), IsColor(kWhite));
  EXPECT_THAT(Pixel(7, 4), IsColor(kWhite));
  EXPECT_THAT(Pixel(8, 11), IsColor(kRed));    // behind the quad
  EXPECT_THAT(Pixel(7, 15), IsColor(kBlack));  // past its end
  EXPECT_THAT(Drawn(), IsColor(kBlack));
}

// Spheres along z, the first in front of the camera and the second off to the side.
class CullingGroups : public FrameDraws {
 protected:
  CullingGroups() {
    group.targetCamera = camera;
    group.SetBoundingSpheres(spheres);
    // Two distances make three bands: 0 below 10, 1 from 10, and 2 from 20 on, measured to the
    // nearest point of a sphere.
    const float distances[] = {10, 20};
    group.SetBoundingDistances(distances);
    group.SetDistanceReferencePoint(&camera.GetTransform());
  }

  std::vector<int> Query(bool visible, int band) {
    // Room for all spheres is given first and then cut to the number found.
    std::vector<int> found(spheres.size());
    found.resize(group.QueryIndices(visible, band, found));
    return found;
  }

  const std::vector<BoundingSphere> spheres{
      {{0, 0, 0}, 1}, {{3, 0, 0}, 2}, {{0, 0, 15}, 1}, {{0, 0, 30}, 1}, {{0, 0, 16}, 1}};
  CullingGroup group;
};

TEST_F(CullingGroups, TheTargetCameraTellsWhichAreInViewAndInWhichBand) {
  EXPECT_THAT(Query(false, 0), ElementsAre(0, 1, 2, 3, 4));  // never tested
  Step();
  EXPECT_THAT(Query(true, 0), ElementsAre(0));     // 4 to the nearest point
  EXPECT_THAT(Query(true, 1), ElementsAre(2));     // 19
  EXPECT_THAT(Query(true, 2), ElementsAre(3, 4));  // 34, and exactly 20
  EXPECT_THAT(Query(false, 0), ElementsAre(1));    // off to the side
  EXPECT_FALSE(group.IsVisible(1));
  EXPECT_EQ(group.GetDistance(3), 2);

  // From z 10 the nearest points of spheres 2, 4 and 3 are 4, 5 and 19 away.
  camera.GetTransform().SetPosition({0, 0, 10});
  Step();
  EXPECT_THAT(Query(true, 0), ElementsAre(2, 4));
  EXPECT_THAT(Query(true, 1), ElementsAre(3));
  EXPECT_THAT(Query(false, 0), ElementsAre(0, 1));  // now behind it
  std::vector<int> room(1);
  // The search begins at index 3, so sphere 2, which also matches, is passed over.
  EXPECT_EQ(group.QueryIndices(true, 0, room, 3), 1);
  EXPECT_THAT(room, ElementsAre(4));
}

TEST_F(CullingGroups, OnlyTheCountedSpheresOfTheTargetCameraAreTested) {
  Camera& other = SceneObject::Create("other").AddComponent<Camera>();
  other.targetTexture = MakeCounted<RenderTexture>(kSide, kSide);
  group.SetBoundingSphereCount(2);
  // A static running total, so its growth counts: with the second camera tested too it would be 4.
  std::uint64_t before = CullingGroup::SpheresTested();
  Step();
  EXPECT_EQ(CullingGroup::SpheresTested() - before, 2U);
  EXPECT_THAT(Query(true, 0), ElementsAre(0));
  EXPECT_FALSE(group.IsVisible(2));

  group.SetBoundingSphereCount(0);
  before = CullingGroup::SpheresTested();
  Step(3);
  EXPECT_EQ(CullingGroup::SpheresTested(), before);
  EXPECT_THAT(Query(true, 0), IsEmpty());  // nothing counted is found
  EXPECT_TRUE(group.IsVisible(0));         // but each keeps what it last had
}

}  // namespace
}  // namespace kv

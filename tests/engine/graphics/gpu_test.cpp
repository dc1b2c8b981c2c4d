/*
 * Draws meshes directly through Gpu, without camera or scene, and judges the outcome by single
 * pixels read back from a 16 by 16 screen. Alone clears colour and depth first, so its pixel shows
 * one draw; a bare Gpu::Draw adds to what is already there. Target and viewport belong to Gpu and
 * hold until they are set again, which is why the order of SetTarget, Clear and Draw matters. Many
 * tests change a mesh, texture or screen between draws, to show that what the GPU holds follows
 * the change.
 */
#include <algorithm>
#include <cmath>

#include "engine/device/gl_context.h"
#include "engine/graphics/gpu_fixture.h"
#include "support/failure.h"
#include "support/virtual_display.h"

namespace kv {
namespace {

TEST_F(GpuDrawing, XRunsRightAndYUpAndTheNearerHides) {
  // Drawn first but one unit nearer, red covers the upper right quarter and must survive the green
  // drawn after it.
  Gpu::Draw({*quad, *Tinted(kRed), Moved({0.5F, 0.5F, -1})});
  Gpu::Draw({*quad, *Tinted(kGreen)});
  EXPECT_THAT(Pixel(12, 12), IsColor(kRed));
  EXPECT_THAT(Pixel(3, 12), IsColor(kGreen));
  EXPECT_THAT(Pixel(12, 3), IsColor(kGreen));
}

TEST_F(GpuDrawing, ClockwiseIsTheFrontEvenThroughAMirroringMatrix) {
  MeshData data;
  data.positions = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
  // Seen with x to the right and y up, 0, 1, 2 runs clockwise, so submesh 1 shows and submesh 0
  // does not. The second pose mirrors x, which reverses the order on screen, yet the same submesh
  // must show.
  data.submeshes = {{2, 1, 0}, {0, 1, 2}};
  const auto mesh = MakeCounted<Mesh>(data);
  const auto red = Tinted(kRed);
  for (const Matrix4& pose : {Matrix4(), Scaled({-1, 1, 1})}) {
    EXPECT_THAT(Alone({*mesh, *red, pose, 0}), IsColor(kBlack));
    EXPECT_THAT(Alone({*mesh, *red, pose, 1}), IsColor(kRed));
  }
}

TEST_F(GpuDrawing, FollowsAMeshThatChanges) {
  const auto mesh = MakeCounted<Mesh>(quad->Data());
  const auto white = Tinted(kWhite);
  EXPECT_THAT(Alone({*mesh, *white}), IsColor(kWhite));

  MeshData ball = Resources::Load<Mesh>("meshes/sphere")->Data();
  ball.colors.assign(ball.positions.size(), kGreen);
  mesh->SetData(ball);
  EXPECT_THAT(Alone({*mesh, *white}), IsColor(kGreen));
  EXPECT_THAT(Pixel(0, 0), IsColor(kBlack));

  mesh->SetData(quad->Data());
  EXPECT_THAT(Alone({*mesh, *white}), IsColor(kWhite));
}

// The quad twice, over the left and the right half of the screen, with first red and then green.
MeshData Halves(const MeshData& quad) {
  MeshData halves;
  for (const float x : {-0.25F, 0.25F}) {
    // Indices of the second quad are moved past the vertices of the first: index 0 becomes 4.
    const auto first = static_cast<std::uint32_t>(halves.positions.size());
    for (const Vector3& position : quad.positions) {
      halves.positions.push_back({position.x / 2 + x, position.y, position.z});
    }
    halves.normals.insert(halves.normals.end(), quad.normals.begin(), quad.normals.end());
    halves.uv.insert(halves.uv.end(), quad.uv.begin(), quad.uv.end());
    // Resizing fills just the added places, so the first quad stays red when green is given.
    halves.colors.resize(halves.positions.size(), x < 0 ? kRed : kGreen);
    halves.submeshes.resize(1);
    for (const std::uint32_t index : quad.submeshes.front()) {
      halves.submeshes.front().push_back(first + index);
    }
  }
  return halves;
}

TEST_F(GpuDrawing, FollowsVerticesChangedInPlace) {
  const auto mesh = MakeCounted<Mesh>(Halves(quad->Data()));
  const std::size_t side = quad->Data().positions.size();
  const auto paint = [&](std::size_t half, Color color) {
    // The range names the vertices that are written: half 1 with side 4 is 4 to 8, the end left
    // out.
    MeshData& data = mesh->ChangeVertices({half * side, (half + 1) * side});
    std::fill_n(data.colors.begin() + static_cast<std::ptrdiff_t>(half * side), side, color);
  };
  const auto white = Tinted(kWhite);
  const auto expectHalves = [&](Color left, Color right) {
    Alone({*mesh, *white});
    EXPECT_THAT(Pixel(4, 8), IsColor(left));
    EXPECT_THAT(Pixel(12, 8), IsColor(right));
  };
  expectHalves(kRed, kGreen);

  // The first change renews the whole copy; those after it are written into it.
  for (const Color color : {kBlue, kWhite, kMagenta}) {
    paint(1, color);
    expectHalves(kRed, color);
  }
  paint(1, kBlue);
  paint(0, kGreen);
  expectHalves(kGreen, kBlue);

  // Any other change renews the whole copy, also where vertices change after it; without normals,
  // the colours lie elsewhere in it.
  std::ranges::fill(mesh->ChangeInPlace().colors, kWhite);
  paint(0, kMagenta);
  expectHalves(kMagenta, kWhite);
  mesh->ChangeInPlace().normals.clear();
  paint(0, kBlue);
  expectHalves(kBlue, kWhite);
  // Writes into the copy again, now at the place the colours have without normals.
  paint(1, kRed);
  expectHalves(kBlue, kRed);

  const auto beyond = [&] { mesh->ChangeVertices({side, 3 * side}); };
  EXPECT_EQ(FailureOf(beyond), "OutOfRangeError: vertices 4 to 12 of a mesh of 8");
}

TEST_F(GpuDrawing, FollowsATexturesPixelsSizeAndSampling) {
  const auto texture = MakeCounted<Texture2D>(Image::Filled(2, 2, kBlue));
  texture->filterMode = FilterMode::Point;
  const auto material = Tinted(kWhite);
  material->SetTexture(mainTex, texture);
  EXPECT_THAT(Alone({*quad, *material}), IsColor(kBlue));

  texture->SetPixel(0, 0, kRed);
  Gpu::Draw({*quad, *material});
  EXPECT_THAT(Pixel(7, 7), IsColor(kRed));
  EXPECT_THAT(Pixel(8, 7), IsColor(kBlue));
  EXPECT_THAT(Pixel(7, 8), IsColor(kBlue));

  // With scale 0 the whole quad samples the one point u, 0.25, in the middle of the lower row.
  const auto sampledAt = [&](float u, float scale = 0) {
    material->SetVector(PropertyId("_MainTex_ST"), {scale, 0, u, 0.25F});
    return Alone({*quad, *material});
  };
  // Repeating turns 1.25 into 0.25, the red texel; clamping holds it at the right edge, which is
  // blue.
  EXPECT_THAT(sampledAt(1.25F), IsColor(kRed));
  texture->wrapMode = WrapMode::Clamp;
  EXPECT_THAT(sampledAt(1.25F), IsColor(kBlue));
  texture->filterMode = FilterMode::Bilinear;
  EXPECT_THAT(sampledAt(0.5F), IsColor({0.5F, 0, 0.5F, 1}));
  texture->filterMode = FilterMode::Trilinear;
  // A scale of 1000 shrinks the texture to its last level, the mean of one red and three blue
  // texels.
  EXPECT_THAT(sampledAt(0, 1000), IsColor({0.25F, 0, 0.75F, 1}));
  texture->SetImage(Image::Filled(5, 3, kGreen));
  EXPECT_THAT(sampledAt(0, 1000), IsColor(kGreen));
}

TEST_F(GpuDrawing, ARenderTextureIsDrawnIntoAndThenSampled) {
  const auto texture = MakeCounted<RenderTexture>(kSide, kSide);
  const auto showing = Tinted(kWhite, "Engine/Unlit Transparent");
  showing->SetTexture(mainTex, texture);
  // Nothing was drawn into the texture yet, so it is transparent and the blue shows.
  EXPECT_THAT(Alone({*quad, *showing}, kBlue), IsColor(kBlue));

  Gpu::SetTarget(texture.Get());
  Gpu::Draw({*quad, *Tinted(kRed), Moved({0, 0.5F, 0})});
  EXPECT_THAT(Pixel(4, 12), IsColor(kBlue));
  Gpu::SetTarget(nullptr);
  Gpu::Draw({*quad, *showing});
  EXPECT_THAT(Pixel(4, 12), IsColor(kRed));
  EXPECT_THAT(Pixel(4, 3), IsColor(kBlue));

  Gpu::SetTarget(texture.Get());
  Gpu::Draw({*quad, *showing});
  EXPECT_THAT(Pixel(4, 3, texture.Get()), IsColor(kWhite)) << "drawn into itself";
}

TEST_F(GpuDrawing, WithoutDepthBitsTheLaterHides) {
  for (const auto& [bits, seen] : {std::pair(0, kGreen), {16, kRed}, {24, kRed}}) {
    const auto texture = MakeCounted<RenderTexture>(4, 4, bits);
    Gpu::SetTarget(texture.Get());
    Gpu::Draw({*quad, *Tinted(kRed)});
    // Farther than the red and drawn later, so without depth bits it wins.
    Gpu::Draw({*quad, *Tinted(kGreen), Moved(kForward)});
    EXPECT_THAT(Pixel(1, 1, texture.Get()), IsColor(seen)) << bits;
  }
}

TEST_F(GpuDrawing, TheViewportConfinesAndReadingKeepsWithinTheTarget) {
  Gpu::Clear(Color{0, 0, 1, 0}, true);
  Gpu::SetTarget(nullptr, Rect{8, 0, 8, 4});
  Gpu::Clear(kRed, true);
  // The view is fitted to the viewport, so the right half of it lies at x 12 to 15 and y 0 to 3.
  Gpu::Draw({*quad, *Tinted(kGreen), Moved({0.5F, 0, 0})});

  // Cut to the screen, this begins at x 7: pixel (5, 3) of the image is (12, 3) of the screen.
  const Image corner = Gpu::ReadPixels(nullptr, Rect{7, -1e9F, 1e30F, 1e30F});
  ASSERT_EQ(corner.width, 9);
  ASSERT_EQ(corner.height, kSide);
  EXPECT_THAT(corner.GetPixel(0, 0), IsColor(kBlue));
  EXPECT_THAT(corner.GetPixel(4, 3), IsColor(kRed));
  EXPECT_THAT(corner.GetPixel(5, 3), IsColor(kGreen));
  EXPECT_THAT(corner.GetPixel(5, 4), IsColor(kBlue));
  for (const Rect area : {Rect{kSide, 0, 4, 4}, Rect{4, 4, -2, 2}, Rect{NAN, 0, 4, 4}}) {
    EXPECT_THAT(FailureOf([&] { Gpu::ReadPixels(nullptr, area); }), HasSubstr("no pixel"));
  }
}

TEST_F(GpuDrawing, WhatIsMissingOrDestroyedDrawsNothing) {
  const auto red = Tinted(kRed);
  for (const int submesh : {-1, 1}) Gpu::Draw({*quad, *red, {}, submesh});
  Gpu::Draw({*MakeCounted<Mesh>(), *red});
  Mesh& mesh = *MakeCounted<Mesh>(quad->Data());  // destroyed with its only handle
  Gpu::Draw({mesh, *red});
  Material& material = *Tinted(kRed);
  Gpu::Draw({*quad, material});

  const auto texture = MakeCounted<RenderTexture>(4, 4);
  RenderTexture& target = *texture;
  Gpu::SetTarget(&target);
  target.DestroyImmediate();
  EXPECT_THAT(FailureOf([&] { Gpu::ReadPixels(&target); }), HasSubstr("no pixels"));
  // Gpu still has the freed texture as its target; the calls after this must not fall back to the
  // screen, which stays black.
  ObjectTable::FreeRetired();
  Gpu::Clear(kRed, true);
  Gpu::Draw({*quad, *red});

  EXPECT_EQ(Gpu::DrawCount(), 0);
  EXPECT_THAT(Pixel(), IsColor(kBlack));
}

TEST_F(GpuDrawing, NewAssetsAreNotMistakenForFreedOnes) {
  for (const Color color : {kRed, kGreen, kBlue, kRed}) {
    {
      const auto material = Painting("uniform sampler2D _MainTex;", "texture(_MainTex, vec2(0))");
      material->SetTexture(mainTex, MakeCounted<Texture2D>(Image::Filled(1, 1, color)));
      EXPECT_THAT(Alone({*MakeCounted<Mesh>(quad->Data()), *material}), IsColor(color));
    }
    // Lets the memory of this round's assets be used again, so that the next round's may get the
    // same addresses; what was kept for the old ones must not show its colour.
    ObjectTable::FreeRetired();
  }
}

TEST_F(GpuDrawing, AScreenTooLargeIsReportedOnceAndRecovers) {
  Screen::SetSize(1'000'000, 1'000'000);
  Gpu::Clear(kRed, true);
  Gpu::Draw({*quad, *Tinted(kRed)});
  EXPECT_THAT(FailureOf([] { Gpu::ReadPixels(nullptr); }), HasSubstr("no pixels"));
  // Clear, Draw and ReadPixels all fail for this size, yet one error is logged.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("1000000x1000000")));

  Screen::SetSize(40, 20);
  Gpu::Draw({*quad, *Tinted(kGreen)});
  EXPECT_THAT(Pixel(39, 19), IsColor(kGreen));
}

TEST_F(GpuDrawing, OnlyDrawingMakesAContext) {
  EXPECT_EQ(RenderQueueOf(*Tinted(kRed, "Engine/Unlit Transparent")), RenderQueue::kTransparent);
  Gpu::SetTarget(nullptr);
  Gpu::Present();
  EXPECT_FALSE(GlContext::Exists());
}

TEST_F(GpuDrawing, WithoutGlDrawingDoesNothingAndReadingThrows) {
  // Has to come before the first drawing, which makes the context.
  HideGlDrivers();
  const auto texture = MakeCounted<RenderTexture>(4, 4);
  Gpu::SetTarget(texture.Get());
  Gpu::Clear(kRed, true);
  Gpu::Draw({*quad, *Tinted(kRed)});
  EXPECT_EQ(Gpu::DrawCount(), 0);
  EXPECT_THAT(FailureOf([] { Gpu::ReadPixels(nullptr); }), HasSubstr("without OpenGL"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("cannot draw")));
}

}  // namespace
}  // namespace kv

// Instanced draws: one call for many poses, each with its entry of the per-instance lists.
#include "engine/graphics/gpu_fixture.h"
#include "engine/graphics/shader_globals.h"

namespace kv {
namespace {

// Each instance paints the colour of its entry of _Tint.
constexpr std::string_view kTintedInstances = R"(
  #include "instancing"
  VARYING vec4 vTint;
  #ifdef VERTEX
  in vec4 _Tint;
  void main() {
    vTint = _Tint;
    gl_Position = InstanceToClip(aPosition);
  }
  #else
  out vec4 color;
  void main() { color = vTint; }
  #endif)";

class Instancing : public GpuDrawing {
 protected:
  Instancing() {
    const auto shader = MakeCounted<Shader>(std::string(kTintedInstances));
    shader->SetName("Test/Tinted Instances");
    tinted = MakeCounted<Material>(shader);
  }

  // Quarter-size quads: left, right, and at the top in the middle.
  const std::vector<Matrix4> poses{Moved({-0.25F, 0, 0}) * Scaled(Vector3(0.5F)),
                                   Moved({0.25F, 0, 0}) * Scaled(Vector3(0.5F)),
                                   Moved({0, 0.4F, 0}) * Scaled(Vector3(0.2F))};
  Handle<Material> tinted;
  ShaderProperties lists;
  const int tint = PropertyId("_Tint");
};

TEST_F(Instancing, EachInstanceTakesItsPoseAndItsEntryOfTheLists) {
  lists.Set(tint, std::vector<Vector4>{ToVector(kRed), ToVector(kGreen)});
  const std::uint64_t before = Gpu::DrawCount();
  Gpu::Clear(kBlue, true);
  Gpu::Draw({.mesh = *quad, .material = *tinted, .properties = &lists, .instances = poses});
  EXPECT_EQ(Gpu::DrawCount() - before, 1U);
  EXPECT_THAT(Pixel(4, 8), IsColor(kRed));
  EXPECT_THAT(Pixel(12, 8), IsColor(kGreen));
  EXPECT_THAT(Pixel(8, 15), IsColor(kBlack));  // beyond the list: zero
  EXPECT_THAT(Pixel(8, 1), IsColor(kBlue));
}

TEST_F(Instancing, ADrawOfOneGivesItsOwnPoseAndTheFirstEntry) {
  lists.Set(tint, std::vector<Vector4>{ToVector(kGreen), ToVector(kRed)});
  Gpu::Clear(kBlue, true);
  Gpu::Draw({.mesh = *quad, .material = *tinted, .localToWorld = poses[0], .properties = &lists});
  EXPECT_THAT(Pixel(4, 8), IsColor(kGreen));
  EXPECT_THAT(Pixel(12, 8), IsColor(kBlue));
}

TEST_F(Instancing, AShaderThatReadsNoPosesIsDrawnOnceForEach) {
  const std::uint64_t before = Gpu::DrawCount();
  Gpu::Clear(kBlue, true);
  Gpu::Draw({.mesh = *quad, .material = *Tinted(kRed), .instances = poses});
  EXPECT_EQ(Gpu::DrawCount() - before, poses.size());
  EXPECT_THAT(Pixel(4, 8), IsColor(kRed));
  EXPECT_THAT(Pixel(12, 8), IsColor(kRed));
  EXPECT_THAT(Pixel(8, 1), IsColor(kBlue));
}

// Without fog, lightmap or reflection, the scenery's instanced shader lights as the plain one.
TEST_F(Instancing, TheInstancedLitShadersLookAsTheLitOne) {
  ShaderGlobals::Set(PropertyId("_LightDirection"), Normalized(Vector4(1, 2, -3, 0)));
  ShaderGlobals::Set(PropertyId("_LightColor"), Vector4(0.6F, 0.5F, 0.4F, 1));
  ShaderGlobals::Set(PropertyId("_AmbientEquatorColor"), Vector4(0.2F, 0.3F, 0.1F, 1));
  const auto cube = Resources::Load<Mesh>("meshes/cube");
  const auto plain = Tinted({0.9F, 0.8F, 0.7F, 1}, "Engine/Lit");
  const auto instanced = plain->Copy();
  // Turned and squashed, and mirrored: the normals and the fronts must follow as they do for a
  // draw of one. One draw's instances share the fronts of the first.
  const std::vector<Matrix4> turned{
      Turned({30, 40, 0}) * Scaled({0.5F, 0.3F, 0.4F}),
      Moved({0.3F, 0.3F, 0}) * Turned({-20, 70, 10}) * Scaled(Vector3(0.3F))};
  const std::vector<Matrix4> mirrored{Scaled({-1, 1, 1}) * turned[0],
                                      Scaled({1, -1, 1}) * turned[1]};
  for (const auto& [shader, poses] :
       {std::pair("Engine/Lit(instanced)", turned), std::pair("Engine/Lit(instanced)", mirrored),
        std::pair("KvGeneral/Standard Environment(instanced)", turned)}) {
    instanced->SetShader(Shader::Find(shader));
    Gpu::Clear(kBlack, true);
    for (const Matrix4& pose : poses) Gpu::Draw({*cube, *plain, pose});
    const Image expected = Gpu::ReadPixels(nullptr);
    Gpu::Clear(kBlack, true);
    Gpu::Draw({.mesh = *cube, .material = *instanced, .instances = poses});
    const Image drawn = Gpu::ReadPixels(nullptr);
    int lit = 0;
    for (int y = 0; y < kSide; ++y) {
      for (int x = 0; x < kSide; ++x) {
        ASSERT_THAT(drawn.GetPixel(x, y), IsColor(expected.GetPixel(x, y)))
            << shader << " " << x << ", " << y;
        lit += expected.GetPixel(x, y) != kBlack;
      }
    }
    EXPECT_GT(lit, kSide * kSide / 4);
  }
}

}  // namespace
}  // namespace kv

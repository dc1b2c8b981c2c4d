#include "engine/graphics/gpu_fixture.h"
#include "engine/graphics/shader_globals.h"

namespace kv {
namespace {

using testing::AllOf;
using testing::ContainsRegex;

TEST_F(GpuDrawing, AValueComesFromTheDrawTheMaterialTheGlobalsOrTheDefault) {
  const int id = PropertyId("_Tone");
  const auto material = Painting("#pragma default _Tone 0 0 1 1\nuniform vec4 _Tone;", "_Tone");
  ShaderProperties own;
  const DrawCall call{.mesh = *quad, .material = *material, .properties = &own};
  EXPECT_THAT(Alone(call), IsColor(kBlue));
  ShaderGlobals::Set(id, ToVector(kGreen));
  EXPECT_THAT(Alone(call), IsColor(kGreen));
  material->SetColor(id, kRed);
  EXPECT_THAT(Alone(call), IsColor(kRed));
  own.Set(id, ToVector(kWhite));
  EXPECT_THAT(Alone(call), IsColor(kWhite));

  // The float and the texture take the place of white and red under the same id, but neither fits
  // a vec4. The search goes on to the global green instead of stopping at the first entry or
  // falling back to zero.
  own.Set(id, 1.0F);
  material->SetTexture(id, MakeCounted<Texture2D>(1, 1));
  EXPECT_THAT(Alone(call), IsColor(kGreen)) << "values of the wrong kind are passed over";
}

TEST_F(GpuDrawing, EachKindOfUniformIsFilledAndLeavesNothingForTheNextDraw) {
  // Each red expression comes to 0.5 once _U is set: 2 / 4 for the int, and 0.5 + 0 for the array
  // of three, whose third element gets no value. The array of one takes the first of two values
  // and drops the other.
  const struct {
    const char* declaration;
    const char* red;
    ShaderProperties::Value value;
    // The red that is left when nobody sets _U. Numbers read as 0, but a sampler without a texture
    // reads as 1, which also lets the unset _Other pass _U through unchanged.
    float unset = 0;
  } cases[] = {
      {"float _U", "_U", 0.5F},
      {"int _U", "float(_U) / 4.0", 2.0F},
      {"bool _U", "_U ? 0.5 : 0.0", 1.0F},
      {"vec2 _U", "_U.y", Vector4(0, 0.5F, 0, 0)},
      {"mat3 _U", "_U[2][2]", Scaled({1, 1, 0.5F})},
      {"vec4 _U[3]", "_U[1].x + _U[2].x", std::vector{Vector4(1), Vector4(0.5F)}},
      {"vec4 _U[1]", "_U[0].x", std::vector{Vector4(0.5F), Vector4(1)}},
      {"sampler2D _Other, _U", "texture(_Other, vec2(0)).g * texture(_U, vec2(0)).r",
       MakeCounted<Texture2D>(Image::Filled(1, 1, {0.5F, 0, 0, 1})), 1},
  };
  for (const auto& [declaration, red, value, unset] : cases) {
    SCOPED_TRACE(declaration);
    const auto material =
        Painting(fmt::format("uniform {};", declaration), fmt::format("vec4({}, 0, 0, 1)", red));
    ShaderProperties own;
    own.Set(PropertyId("_U"), value);
    EXPECT_THAT(Alone({*quad, *material, {}, 0, &own}), IsColor({0.5F, 0, 0, 1}));
    // Same material without the properties: a value of 0.5 left behind by the draw before would
    // show here.
    EXPECT_THAT(Alone({*quad, *material}), IsColor({unset, 0, 0, 1}));
  }
}

TEST_F(GpuDrawing, ShadersKnowTheTimeAndTheCamera) {
  Advance(0.5s);
  // The expected pixel puts the camera at z = -5, as 5 / 10 is 0.5. Column 3 of _WorldToCamera is
  // where the world's origin lies for the camera, at z = -5 because it looks along its negative z,
  // and 5 / 20 is 0.25.
  const auto material =
      Painting("", "vec4(_Time, -_CameraPosition.z / 10.0, -_WorldToCamera[3].z / 20.0, 1)");
  EXPECT_THAT(Alone({*quad, *material}), IsColor({0.5F, 0.5F, 0.25F, 1}));
}

TEST_F(GpuDrawing, KeywordsOfTheMaterialAndTheGlobalsChooseTheVariant) {
  // The conditions use both spellings, defined(HOT) without spaces and defined HOT, and both have
  // to be noticed for the variants to differ.
  const auto material = Painting(R"(
      #if defined(HOT)&&defined(WET)
      const vec4 tone = vec4(1);
      #elif defined HOT
      const vec4 tone = vec4(1, 0, 0, 1);
      #else
      const vec4 tone = vec4(0, 0, 1, 1);
      #endif)",
                                 "tone");
  // As a macro, "tone" would replace the shader's own constant, and the line break in the last one
  // would add an #error directive. The draw still compiles and takes the #else branch.
  for (const char* hostile : {"tone", "VERTEX", "A\n#error"}) material->EnableKeyword(hostile);
  EXPECT_THAT(Alone({*quad, *material}), IsColor(kBlue));
  material->EnableKeyword("HOT");
  EXPECT_THAT(Alone({*quad, *material}), IsColor(kRed));
  ShaderGlobals::EnableKeyword("WET");
  EXPECT_THAT(Alone({*quad, *material}), IsColor(kWhite));
  ShaderGlobals::DisableKeyword("WET");
  EXPECT_THAT(Alone({*quad, *material}), IsColor(kRed));
}

TEST_F(GpuDrawing, PragmasSayHowAShaderMeetsWhatIsThere) {
  const Color there{0, 0, 1, 1};
  const Color replaced{0.5F, 0, 0, 1};
  const struct {
    const char* pragma;
    // Moved(kForward) alone puts the quad farther away. With the half turn applied after it, the
    // quad lands nearer to the camera and shows its back.
    Matrix4 pose;
    Color seen;
  } cases[] = {
      {"#pragma blend alpha // a remark", {}, {0.25F, 0, 0.5F, 1}},
      {"  # pragma blend additive\r", {}, {0.25F, 0, 1, 1}},
      {"#pragma blend premultiplied", {}, {0.5F, 0, 0.5F, 1}},
      {"/*\n#pragma blend alpha\n*/", {}, replaced},
      {"#pragma cull front", {}, there},
      {"#pragma cull front", Turned({0, 180, 0}) * Moved(kForward), replaced},
      {"#pragma cull off", Turned({0, 180, 0}) * Moved(kForward), replaced},
      {"#pragma depth_test less", {}, there},
      {"#pragma depth_test greater", Moved(kForward), replaced},
      {"#pragma depth_test always", Moved(kForward), replaced},
  };
  for (const auto& [pragma, pose, seen] : cases) {
    // Lays down the blue afresh for each case; the draw after it must not clear, or there would be
    // nothing to blend with or to test depth against.
    Alone({*quad, *Tinted(there)});
    Gpu::Draw({*quad, *Painting(pragma, "vec4(0.5, 0, 0, 0.5)"), pose});
    EXPECT_THAT(Pixel(), IsColor(seen)) << pragma;
  }
}

TEST_F(GpuDrawing, AShaderThatWritesNoDepthHidesNothingAndDoesNotHinderClearing) {
  const auto veil = Painting("#pragma depth_write off", "vec4(1)");
  Gpu::Draw({*quad, *veil, Moved(-kForward)});
  // Red lies one unit behind the veil and is drawn later, so it shows only if the veil left no
  // depth.
  Gpu::Draw({*quad, *Tinted(kRed)});
  EXPECT_THAT(Pixel(), IsColor(kRed));
  // Leaves depth writing off as the last state. If the next clear obeyed that, the depth of the
  // red quad would stay and the green one, a unit farther away, would fail its test.
  Gpu::Draw({*quad, *veil});
  EXPECT_THAT(Alone({*quad, *Tinted(kGreen), Moved(kForward)}), IsColor(kGreen));
}

TEST_F(GpuDrawing, TheQueueIsTheMaterialsOrElseTheShaders) {
  EXPECT_EQ(RenderQueueOf(*MakeCounted<Material>()), RenderQueue::kOpaque);
  EXPECT_EQ(RenderQueueOf(*Painting("#pragma queue overlay", "")), RenderQueue::kOverlay);
  const auto material = Painting("#pragma queue 2999", "");
  EXPECT_EQ(RenderQueueOf(*material), 2999);
  // Zero is a queue like any other and not a sign for "unset", so it overrides the shader's 2999.
  material->renderQueue = 0;
  EXPECT_EQ(RenderQueueOf(*material), 0);
}

TEST_F(GpuDrawing, AFaultyShaderIsLoggedOnceWithItsLineAndDrawsMagenta) {
  const std::pair<const char*, const char*> cases[] = {
      {"float f() { return oops; }", "0:1\\(.*oops"},
      {"/* a\nb */\n#include \"lighting\"\nfloat f() { return oops; }", "0:4\\(.*oops"},
      {"#ifdef OFF\n#include \"lighting\"\n#endif\nfloat f() { return oops; }", "0:4\\(.*oops"},
      {"\n#pragma blend sideways", "line 2: expected one of: off, alpha"},
      {"#pragma blnd alpha", "line 1: there is no pragma"},
      {"#pragma default _A 1 x", "\"x\" is no number"},
      {"#pragma default _A 1 2 3 4 5", "one to four numbers"},
      {"#include \"../prelude\"", "there is no snippet"},
      {"#include \"", "snippet"},
      {"uniform samplerCube _Sky;\n#define vec4(x) texture(_Sky, vec3(x))", "uniform _Sky"},
  };
  for (const auto& [head, message] : cases) {
    SCOPED_TRACE(head);
    const auto material = Painting(head, "vec4(1)");
    EXPECT_THAT(Alone({*quad, *material}), IsColor(kMagenta));
    // A copy of the material shows the same magenta but must not log again: the list below has
    // room for exactly one error.
    EXPECT_THAT(Alone({*quad, *material->Copy()}), IsColor(kMagenta));
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(AllOf(HasSubstr("\"Test/Paint\""), ContainsRegex(message))));
  }
  EXPECT_THAT(Alone({*quad, *MakeCounted<Material>()}), IsColor(kMagenta));
}

TEST_F(GpuDrawing, TheDefaultMaterialIsLitByTheLightAndTheAmbientColors) {
  const auto material = Resources::Load<Material>("materials/default");
  const auto setGlobal = [](const char* name, Vector3 value) {
    ShaderGlobals::Set(PropertyId(name), Vector4(value, 0));
  };
  // Points from the surface towards the light, so the unturned quad, which faces the camera, is
  // fully lit.
  setGlobal("_LightDirection", -kForward);
  setGlobal("_LightColor", {1, 0, 0});
  setGlobal("_AmbientSkyColor", {0, 1, 0});
  setGlobal("_AmbientEquatorColor", {0, 0, 1});
  setGlobal("_AmbientGroundColor", {0.5F, 0, 0});

  // Red is the cosine to the light, green the share of sky, blue that of the equator. Turned up by
  // 60 degrees: red cos 60 = 0.5, green sin 60 = 0.866, blue 1 - 0.866 = 0.134. Turned down, the
  // ground's 0.5 * 0.866 adds to the red, giving 0.933. Flattened and mirrored quads keep their
  // normal.
  const struct {
    Matrix4 pose;
    Color seen;
  } cases[] = {
      {{}, {1, 0, 1, 1}},
      {Scaled({1, 1, 0}), {1, 0, 1, 1}},
      {Scaled({-1, 1, 1}), {1, 0, 1, 1}},
      {Turned({60, 0, 0}), {0.5F, 0.866F, 0.134F, 1}},
      {Turned({-60, 0, 0}), {0.933F, 0, 0.134F, 1}},
      // Stretching along z makes a slope of 45 degrees one of 60.
      {Scaled({1, 1, 1.732F}) * Turned({45, 0, 0}), {0.5F, 0.866F, 0.134F, 1}},
  };
  for (const auto& [pose, seen] : cases) {
    EXPECT_THAT(Alone({*quad, *material, pose}), IsColor(seen));
  }
}

}  // namespace
}  // namespace kv

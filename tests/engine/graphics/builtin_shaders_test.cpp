// The scenery and character shaders, under the globals that the lighting presets set.
#include "engine/graphics/gpu_fixture.h"
#include "engine/graphics/shader_globals.h"

namespace kv {
namespace {

class BuiltinShaders : public GpuDrawing {
 protected:
  // With the other lights and fogs at zero and a white equator light, a plain quad shows its own
  // tint. Each test then sets just the globals it is about.
  BuiltinShaders() {
    for (const char* name : {"_LightColor", "_AmbientSkyColor", "_AmbientGroundColor",
                             "_VMainLightColor", "_VSkyLight", "_VGroundLight", "_RimColor",
                             "_HeightFogColor", "_HeightFogParams", "_FogRange"}) {
      Global(name, Vector4());
    }
    Global("_AmbientEquatorColor", Vector4(1, 1, 1, 1));
  }

  static void Global(const char* name, ShaderProperties::Value value) {
    ShaderGlobals::Set(PropertyId(name), std::move(value));
  }
};

TEST_F(BuiltinShaders, SceneryWadesIntoTheHeightFogAndMirrorsTheCustomReflection) {
  const auto scenery = Tinted(kWhite, "KvGeneral/Standard Environment");
  EXPECT_THAT(Alone({*quad, *scenery}), IsColor(kWhite));
  // From its top at 1 to its thickest at -1: the middle pixel, at a height of 1/32, is clear by
  // 0.5 + 1/64.
  Global("_HeightFogParams", Vector4(0.5F, 0.5F, 0, 0));
  // Red and green keep 0.515625 of the white, and the blue fog fills the rest, so blue stays at 1.
  Global("_HeightFogColor", Vector4(0, 0, 1, 1));
  EXPECT_THAT(Alone({*quad, *scenery}), IsColor({0.515625F, 0.515625F, 1, 1}));
  // Clearness is height * 0.5 + 1.5 here, about 1.52 at the middle pixel, which is held to 1.
  Global("_HeightFogParams", Vector4(0.5F, 1.5F, 0, 0));  // from -1 down
  EXPECT_THAT(Alone({*quad, *scenery}), IsColor(kWhite));
  Global("_HeightFogColor", Vector4(0, 0, 1, 0));  // no thickness: no height fog

  const auto green = MakeCounted<Texture2D>(Image::Filled(1, 1, kGreen));
  Global("_EnvironmentReflection", Handle<Texture>(green));
  Global("_EnvironmentReflectionIntensity", 0.5F);
  // On black, half of the green reflection is all that shows.
  EXPECT_THAT(Alone({*quad, *Tinted(kBlack, "KvGeneral/Standard Environment")}),
              IsColor({0, 0.5F, 0, 1}));
  // The constructor does not set this one, so it is put back by hand.
  Global("_EnvironmentReflectionIntensity", 0.0F);
}

TEST_F(BuiltinShaders, LightmapsAreDecodedByTheMainLightsColour) {
  const auto scenery = Tinted(kWhite, "KvGeneral/Standard Environment");
  scenery->EnableKeyword("LIGHTMAP_ON");
  scenery->SetTexture(PropertyId("_LightMap_Light"),
                      MakeCounted<Texture2D>(Image::Filled(1, 1, {0.5F, 0.25F, 0.25F, 1})));
  EXPECT_THAT(Alone({*quad, *scenery}), IsColor({1, 0.5F, 0.5F, 1}));  // twice, unless told
  Global("_LightmapDecodeColor", Vector4(1, 2, 4, 1));
  Global("_LightMapIntensity", 0.5F);
  // The decode colour takes the place of the factor two: 0.5 * 1 * 0.5 = 0.25, 0.25 * 2 * 0.5 =
  // 0.25 and 0.25 * 4 * 0.5 = 0.5.
  EXPECT_THAT(Alone({*quad, *scenery}), IsColor({0.25F, 0.25F, 0.5F, 1}));
}

TEST_F(BuiltinShaders, CharactersTakeTheActorLightsAndTheRimLight) {
  const auto actor = Tinted(kWhite, "KvGeneral/Standard Character");
  Global("_VEquatorLight", Vector4(0.5F, 0, 0, 1));
  Global("_VMainLightColor", Vector4(0, 0.5F, 0, 1));
  Global("_VMainLightDirection", Vector4(0, 0, -1, 0));
  // The red equator light and the green main light add up on the white tint.
  EXPECT_THAT(Alone({*quad, *actor}), IsColor({0.5F, 0.5F, 0, 1}));

  // Turned nearly edge on, the quad faces the rim light.
  Global("_VEquatorLight", Vector4());
  Global("_VMainLightColor", Vector4());
  Global("_RimColor", Vector4(0, 0, 1, 1));
  // This is (-sin 80°, 0, -cos 80°), the way the quad faces once it is turned by 80 degrees.
  Global("_RimLightDirection", Vector4(-0.98481F, 0, -0.17365F, 0));
  Global("_RimLightRange", 4.0F);
  // The rim grows as the surface turns from the viewer: 1 - cos 80° = 1 - 0.17365 = 0.82635.
  EXPECT_THAT(Alone({*quad, *actor, Turned({0, 80, 0})}), IsColor({0, 0, 0.82635F, 1}));
  // Turned the other way, the quad faces away from the rim light, so the rim stays dark although
  // the angle to the viewer is the same.
  EXPECT_THAT(Alone({*quad, *actor, Turned({0, -80, 0})}), IsColor(kBlack));
}

}  // namespace
}  // namespace kv

// The sky, fog, lightmaps and particles, as a camera sees them.
#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/lighting.h"
#include "engine/graphics/lightmaps.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/skybox.h"
#include "engine/scene/scene_object.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

// A camera at the origin that looks along z, under white ambient light alone.
class SceneLighting : public Engine {
 protected:
  SceneLighting() {
    Screen::SetSize(16, 16);
    camera.GetSceneObject().SetTag("MainCamera");
    camera.backgroundColor = kBlue;
    RenderSettings::ambientSkyColor = RenderSettings::ambientEquatorColor =
        RenderSettings::ambientGroundColor = kWhite;
  }

  static Handle<Material> MaterialOf(std::string_view shader) {
    return MakeCounted<Material>(Shader::Find(shader));
  }

  // Just fills the view at that distance.
  static MeshRenderer& Quad(float z, Handle<Material> material) {
    SceneObject& quad = SceneObject::Create("quad");
    quad.GetTransform().SetPosition({0, 0, z});
    // The side grows with the distance, 6 at z 5 and 12 at z 10, so the quad covers the same part
    // of the view.
    quad.GetTransform().SetLocalScale(Vector3(z * 1.2F));
    quad.AddComponent<MeshFilter>().sharedMesh = Resources::Load<Mesh>("meshes/quad");
    auto& renderer = quad.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
  }

  static Color Middle() {
    Step();
    return Gpu::ReadPixels(nullptr).GetPixel(8, 8);
  }

  static Handle<Material> GreenSky() {
    auto sky = MaterialOf("Engine/Skybox");
    // One colour in all three bands, so the direction of the view does not matter.
    for (const char* band : {"_SkyColor", "_HorizonColor", "_GroundColor"}) {
      sky->SetColor(PropertyId(band), kGreen);
    }
    return sky;
  }

  void Lightmapped(std::string_view shader);

  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
};

TEST_F(SceneLighting, ACameraThatClearsToTheSkyDrawsItsOwnOrTheScenes) {
  camera.clearFlags = ClearFlags::Skybox;
  EXPECT_THAT(Middle(), IsColor(kBlue));  // there is no sky yet

  RenderSettings::skybox = GreenSky();
  EXPECT_THAT(Middle(), IsColor(kGreen));
  // The exposure multiplies the colour, and a white tint leaves it as it is: green 1 becomes 0.5.
  RenderSettings::skybox->SetFloat(PropertyId("_Exposure"), 0.5F);
  RenderSettings::skybox->SetColor(PropertyId("_Tint"), {1, 1, 1, 1});
  EXPECT_THAT(Middle(), IsColor({0, 0.5F, 0, 1}));

  // A camera's own sky goes before the scene's while it is enabled: white bands times a red tint
  // give red.
  auto& own = camera.GetSceneObject().AddComponent<Skybox>();
  own.material = MaterialOf("Engine/Skybox");
  own.material->SetColor(PropertyId("_Tint"), kRed);
  for (const char* band : {"_SkyColor", "_HorizonColor", "_GroundColor"}) {
    own.material->SetColor(PropertyId(band), kWhite);
  }
  EXPECT_THAT(Middle(), IsColor(kRed));
  own.SetEnabled(false);
  EXPECT_THAT(Middle(), IsColor({0, 0.5F, 0, 1}));

  Quad(5, MaterialOf("Engine/Unlit"));
  EXPECT_THAT(Middle(), IsColor(kWhite));  // the sky lies behind everything
  camera.clearFlags = ClearFlags::SolidColor;
  // The settings are static and outlive the test's objects, so the sky is taken away here.
  RenderSettings::skybox = nullptr;
}

TEST_F(SceneLighting, TheSkysPanoramaTurnsWithItsRotation) {
  camera.clearFlags = ClearFlags::Skybox;
  RenderSettings::skybox = MaterialOf("Engine/Skybox");
  for (const char* band : {"_SkyColor", "_HorizonColor", "_GroundColor"}) {
    RenderSettings::skybox->SetColor(PropertyId(band), kWhite);
  }
  // Thirds of the way round: ahead, +z, is the middle one.
  Image panorama = Image::Filled(3, 1, kGreen);
  panorama.SetPixel(0, 0, kRed);
  panorama.SetPixel(2, 0, kBlue);
  auto texture = MakeCounted<Texture2D>(panorama);
  texture->filterMode = FilterMode::Point;
  RenderSettings::skybox->SetTexture(PropertyId("_MainTex"), texture);
  EXPECT_THAT(Middle(), IsColor(kGreen));
  // A third of a turn brings the neighbouring texel to the middle, 0 for 120 degrees and 2 for
  // -120.
  RenderSettings::skybox->SetFloat(PropertyId("_Rotation"), 120);
  EXPECT_THAT(Middle(), IsColor(kRed));
  RenderSettings::skybox->SetFloat(PropertyId("_Rotation"), -120);
  EXPECT_THAT(Middle(), IsColor(kBlue));
  RenderSettings::skybox = nullptr;
}

TEST_F(SceneLighting, FogTakesOverWithTheDistance) {
  Quad(10, MaterialOf("KvGeneral/Standard Environment"));
  RenderSettings::fogColor = kRed;
  RenderSettings::fogStartDistance = 0;
  RenderSettings::fogEndDistance = 20;
  EXPECT_THAT(Middle(), IsColor(kWhite));  // there is no fog yet

  RenderSettings::fog = true;
  // The quad is 10 away, halfway from 0 to 20, so white and red mix evenly.
  EXPECT_THAT(Middle(), IsColor({1, 0.5F, 0.5F, 1}));
  RenderSettings::fogStartDistance = 12;
  EXPECT_THAT(Middle(), IsColor(kWhite));
  // With the end at the quad's own distance the fog covers it fully.
  RenderSettings::fogEndDistance = 10;
  RenderSettings::fogStartDistance = 0;
  EXPECT_THAT(Middle(), IsColor(kRed));
  RenderSettings::fog = false;
}

TEST_F(SceneLighting, ALightmappedRendererTakesItsLightmapByIndex) {
  for (const char* shader : {"Engine/Lit", "KvGeneral/Standard Environment"}) {
    SCOPED_TRACE(shader);
    Lightmapped(shader);
  }
}

void SceneLighting::Lightmapped(std::string_view shader) {
  // An earlier call leaves these red, so each run sets white first.
  RenderSettings::ambientSkyColor = RenderSettings::ambientEquatorColor = kWhite;
  const auto lit = MaterialOf(shader);
  lit->EnableKeyword("LIGHTMAP_ON");
  MeshRenderer& renderer = Quad(5, lit);
  Image baked = Image::Filled(2, 1, {0.25F, 0.5F, 0.125F, 1});
  baked.SetPixel(1, 0, {0.5F, 0, 0.25F, 1});
  auto texture = MakeCounted<Texture2D>(baked);
  texture->filterMode = FilterMode::Point;
  // Entry 0 is left empty, so that index 1 has to pick the right one.
  LightmapSettings::lightmaps = {{}, {texture, nullptr}};

  // The quad has no second texture coordinates, so the offset alone picks the texel. Baked light
  // is decoded as twice as bright.
  renderer.lightmapIndex = 1;
  // A scale of 0 leaves the offset: 0.25 is the middle of the left texel and 0.75 of the right.
  // The left one's 0.25, 0.5, 0.125 doubles to 0.5, 1, 0.25.
  renderer.lightmapScaleOffset = {0, 0, 0.25F, 0.5F};
  EXPECT_THAT(Middle(), IsColor({0.5F, 1, 0.25F, 1}));
  renderer.lightmapScaleOffset = {0, 0, 0.75F, 0.5F};
  EXPECT_THAT(Middle(), IsColor({1, 0, 0.5F, 1}));

  // Red ambient light tells the two sources apart: the index still names the lightmap, but without
  // the keyword it is ignored.
  RenderSettings::ambientSkyColor = RenderSettings::ambientEquatorColor = kRed;
  lit->DisableKeyword("LIGHTMAP_ON");
  EXPECT_THAT(Middle(), IsColor(kRed));  // lit by the ambient light again
  LightmapSettings::lightmaps.clear();
  // The next shader's quad stands in the same place, so this one has to go.
  renderer.GetSceneObject().DestroyImmediate();
}

class Particles : public SceneLighting {
 protected:
  Particles() {
    particles.SetSharedMaterial(Resources::Load<Material>("materials/particle"));
    // Without speed they stay where they appear, and size 4 at distance 5 covers the middle pixel.
    particles.main.startSpeed = 0;
    particles.main.startLifetime = 1;
    particles.main.startSize = 4;
    particles.rateOverTime = 30;
    particles.GetTransform().SetPosition({0, 0, 5});
    camera.backgroundColor = kBlack;
  }

  ParticleSystem& particles = SceneObject::Create("sparks").AddComponent<ParticleSystem>();
};

TEST_F(Particles, AreEmittedAtTheirRateAndLiveTheirLifetime) {
  // 30 frames are half a second, so a rate of 30 gives 15.
  Step(30);
  EXPECT_EQ(particles.ParticleCount(), 15);
  particles.rateOverTime = 0;
  // 50 frames are less than the lifetime of one second, so the last ones emitted still live; 12
  // more pass it for all.
  Step(50);
  EXPECT_GT(particles.ParticleCount(), 0);
  Step(12);
  EXPECT_EQ(particles.ParticleCount(), 0);
  EXPECT_THAT(Middle(), IsColor(kBlack));

  particles.rateOverTime = 30;
  particles.main.maxParticles = 10;
  Step(60);
  // A second at this rate would give 30; the limit holds it at 10.
  EXPECT_EQ(particles.ParticleCount(), 10);
}

TEST_F(Particles, AnEndlessRateFillsTheSystemAndNoMore) {
  particles.main.maxParticles = 50;
  for (const float rate : {1e30F, INFINITY, NAN}) {
    particles.Clear();
    particles.rateOverTime = rate;
    Step();
    // A rate too large for the system stops at maxParticles, and a rate that is no number emits
    // nothing.
    EXPECT_EQ(particles.ParticleCount(), std::isnan(rate) ? 0 : 50) << rate;
  }
  particles.rateOverTime = INFINITY;
  Step();
  // The endless rate wanted more than fitted; with the rate at 0 none of that may follow.
  particles.Clear();
  particles.rateOverTime = 0;
  Step(5);
  EXPECT_EQ(particles.ParticleCount(), 0) << "an earlier rate left a debt";
}

TEST_F(Particles, FaceTheCameraUnlessTurnedInThreeDimensions) {
  particles.rateOverTime = 1;
  particles.main.startLifetime = 2;
  particles.main.startColor = {0.25F, 0.25F, 0.25F, 1};
  // 70 frames at one a second give one particle, and a lifetime of 2 seconds keeps it alive.
  Step(70);
  EXPECT_EQ(particles.ParticleCount(), 1);
  EXPECT_THAT(Middle(), IsColor({0.25F, 0.25F, 0.25F, 1}));

  // A quarter turn about the vertical axis shows the camera its edge.
  particles.main.startRotation3D = true;
  particles.main.startRotationY = 1.5707964F;
  // Clears the particle made before the change, so the one that is seen was emitted with the
  // quarter turn.
  particles.Clear();
  Step(70);
  EXPECT_EQ(particles.ParticleCount(), 1);
  EXPECT_THAT(Middle(), IsColor(kBlack));
  // With the three-dimensional rotation still on, an angle of 0 faces the camera again.
  particles.main.startRotationY = 0;
  particles.Clear();
  Step(70);
  EXPECT_THAT(Middle(), IsColor({0.25F, 0.25F, 0.25F, 1}));
}

}  // namespace
}  // namespace kv

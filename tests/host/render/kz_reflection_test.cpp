/*
 * Tests a mirroring floor in two stages: first its matrices alone, then whole frames that are
 * drawn and read back pixel by pixel. The fixture sets up coloured blocks before a blue sky, and
 * Floor() adds a black mirror, so a colour seen in it comes from the mirror image. At() gives the
 * pixel where the main camera sees a world point, so the image of {0, 1, 2} is looked for at {0,
 * -1, 2}. Mirror() returns the texture held by the floor's material, and null stands for no
 * reflection. Changes show only after a Step, and a floor must have been seen in an earlier frame
 * before it reflects.
 */
#include "host/render/kz_reflection.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/resources.h"
#include "engine/base/preferences.h"
#include "engine/device/screen.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/quality_settings.h"
#include "engine/scene/layers_and_tags.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

constexpr int kPlayerLayer = 9;
constexpr Color kYellow{1, 1, 0, 1};

TEST(KzReflectionGeometry, TheReflectionMatrixMirrorsPointsAcrossThePlane) {
  // A plane is its unit normal and a distance, with normal * p + distance = 0 on it. A point moves
  // by twice its distance against the normal: the origin is 2 from the plane {1, 0, 0, 2}, so its
  // x becomes 0 - 2 * 2 = -4.
  struct Case {
    Vector4 plane;
    Vector3 point, mirrored;
  };
  const float half = std::sqrt(0.5F);
  const Case cases[] = {
      {{0, 1, 0, 0}, {1, 3, 2}, {1, -3, 2}},
      {{0, 1, 0, -1}, {1, 3, 2}, {1, -1, 2}},       // the plane y = 1
      {{1, 0, 0, 2}, {0, 5, 0}, {-4, 5, 0}},        // x = -2
      {{half, half, 0, 0}, {1, 0, 7}, {0, -1, 7}},  // x + y = 0
  };
  for (const Case& c : cases) {
    Matrix4 reflection(7);  // only a place to write
    KzReflection::CalculateReflectionMatrix(reflection, c.plane);
    EXPECT_THAT(Vector3(reflection * Vector4(c.point, 1)), IsNear(c.mirrored, 1e-5F));
    // A determinant of -1 means that sizes are kept but left and right are swapped. Triangles seen
    // through this matrix turn the other way round, so front and back faces trade places.
    EXPECT_NEAR(glm::determinant(reflection), -1, 1e-5F);
  }
  EXPECT_EQ(KzReflection::SignExt(0.2F), 1);
  EXPECT_EQ(KzReflection::SignExt(-3), -1);
  EXPECT_EQ(KzReflection::SignExt(0), 0);
}

TEST(KzReflectionGeometry, TheObliqueProjectionPutsTheNearPlaneOnTheClipPlane) {
  // Looking along -z from below the plane y = 1 - z / 4, which is kept from above.
  const Vector4 clipPlane = Normalized(Vector4(0, 1, 0.25F, -1));
  Matrix4 projection = glm::perspectiveRH_NO(glm::radians(60.0F), 1.5F, 0.3F, 100.0F);
  const Matrix4 before = projection;
  KzReflection::CalculateObliqueMatrix(projection, clipPlane);
  // The matrix is indexed by column and then row. Rows 0, 1 and 3 give x, y and w, so the picture
  // keeps its shape, and only the depth in row 2 may change.
  for (int column = 0; column < 4; ++column) {
    for (int row : {0, 1, 3}) {
      EXPECT_EQ(projection[column][row], before[column][row]) << "only the third row changes";
    }
  }
  // In this projection visible depths run from -1 to 1 after the division by w, so -1 is the near
  // plane and anything less is cut off.
  const auto depth = [&](Vector3 point) {
    const Vector4 clip = projection * Vector4(point, 1);
    return clip.z / clip.w;
  };
  for (const Vector3& onPlane : {Vector3(0, 2, -4), Vector3(3, 3, -8), Vector3(-1, 1.5F, -2)}) {
    EXPECT_NEAR(depth(onPlane), -1, 1e-4F) << testing::PrintToString(onPlane);
  }
  EXPECT_GT(depth({0, 3, -4}), -1) << "above the plane: drawn";
  EXPECT_LT(depth({0, 1, -4}), -1) << "below it: clipped";
}

// A main camera above a floor at y = 0, which mirrors all that there is, before a blue sky. A red
// sheet, which has a front only, stands facing the camera on the layer "PLAYER"; a yellow block
// stands under the reflection target, and a green one of that layer lies below the floor.
class Reflection : public Engine {
 protected:
  Reflection() {
    Screen::SetSize(160, 120);
    Layers::Define(kPlayerLayer, "PLAYER");
    camera.GetSceneObject().SetTag("MainCamera");
    camera.backgroundColor = kBlue;
    camera.GetTransform().SetPosition({0, 3, -6});
    // The camera is 3 up and 6 back, so a pitch of atan(3 / 6), about 26.6 degrees, aims it at the
    // origin. The division turns radians into degrees.
    camera.GetTransform().SetEulerAngles({std::atan2(3.0F, 6.0F) / kDegToRad, 0, 0});

    Block({0, 1, 2}, kRed, "meshes/quad").GetSceneObject().SetLayer(kPlayerLayer);
    // A cube of side 1 centred at -1.5 reaches from -2 to -1, wholly below the floor.
    Block({2, -1.5F, 2}, kGreen).GetSceneObject().SetLayer(kPlayerLayer);
    target.GetTransform().SetPosition({-5, 0, 0});
    // The target stands at x = -5 by now, and the block keeps its world position when it gets its
    // parent.
    Block({-2, 1, 2}, kYellow).GetTransform().SetParent(&target.GetTransform());
  }

  static MeshRenderer& Block(Vector3 at, Color color, std::string_view mesh = "meshes/cube") {
    SceneObject& object = SceneObject::Create("block");
    object.GetTransform().SetPosition(at);
    object.AddComponent<MeshFilter>().sharedMesh = Resources::Load<Mesh>(mesh);
    auto& renderer = object.AddComponent<MeshRenderer>();
    // Each block has a material of its own, so setting one colour leaves the others alone.
    renderer.SetSharedMaterial(MakeCounted<Material>(Shader::Find("Engine/Unlit")));
    renderer.SharedMaterial()->SetColor(PropertyId("_Color"), color);
    return renderer;
  }

  // Black itself, so that it shows the mirror image alone.
  KzReflection& Floor(std::string_view shader = KzReflection::floorShaderName) {
    SceneObject& object = SceneObject::Create("floor");
    object.GetTransform().SetLocalScale({40, 1, 40});
    object.AddComponent<MeshFilter>().sharedMesh = Resources::Load<Mesh>("meshes/plane");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(MakeCounted<Material>(Shader::Find(shader)));
    renderer.SharedMaterial()->SetColor(PropertyId("_Color"), kBlack);
    // The object is inactive while the component is added and filled in. The component checks its
    // target when it is enabled and turns itself off without one, so the target must be set before
    // the object is activated.
    object.SetActive(false);
    auto& reflection = object.AddComponent<KzReflection>();
    reflection.reflectionTarget = target;
    reflection.reflectionTint = 1;
    object.SetActive(true);
    return reflection;
  }

  Color At(Vector3 world) const {
    // The pixel comes from the last frame drawn but the camera's pose is the present one, so a
    // Step is needed between moving the camera and calling this.
    const Vector3 screen = camera.WorldToScreenPoint(world);
    return Gpu::ReadPixels(nullptr).GetPixel(static_cast<int>(screen.x),
                                             static_cast<int>(screen.y));
  }

  // The mirror image that the floor's material holds, if any.
  static const Texture* Mirror(const KzReflection& reflection) {
    const Material* material =
        reflection.GetSceneObject().GetComponent<Renderer>()->SharedMaterial();
    return material->GetTexture(PropertyId("_ReflectionTex"));
  }

  Camera& camera = SceneObject::Create("main").AddComponent<Camera>();
  SceneObject& target = SceneObject::Create("reflected");
};

TEST_F(Reflection, TheMirrorImageStandsWhereTheGeometrySaysAndHoldsNothingFromBelow) {
  KzReflection& floor = Floor();
  Step(2);  // the floor must have been seen once
  EXPECT_THAT(At({0, 1, 2}), IsColor(kRed));
  EXPECT_THAT(At({0, -1, 2}), IsColor(kRed)) << "the sheet's image in the floor, facing the eye";
  // The image ends where the sheet's edges are mirrored: 0.5 and 1.5 below the floor, and half a
  // unit to either side.
  for (const Vector3& inside : {Vector3(0, -0.6F, 2), Vector3(0, -1.4F, 2), Vector3(0.4F, -1, 2)}) {
    EXPECT_THAT(At(inside), IsColor(kRed)) << testing::PrintToString(inside);
  }
  for (const Vector3& outside : {Vector3(0, -1.7F, 1.5), Vector3(0.65F, -1, 2.5)}) {
    EXPECT_THAT(At(outside), IsColor(kBlue)) << testing::PrintToString(outside);
  }
  EXPECT_THAT(At({-2, -1, 2}), IsColor(kYellow)) << "drawn by the command buffer";
  // Where the green block would be mirrored if the near plane did not cut it off.
  EXPECT_THAT(At({2, 1.5F, 2}), IsColor(kBlue));
  EXPECT_THAT(At({2, -1.5F, 2}), IsColor(kBlue)) << "the floor hides it";

  const Texture* mirror = Mirror(floor);
  ASSERT_NE(mirror, nullptr);
  EXPECT_EQ(mirror->Width(), 512);
  EXPECT_EQ(mirror->Height(), 512);
  EXPECT_EQ(mirror->Name(), fmt::format("__MirrorReflection{}", floor.InstanceId()));
  // The name holds the ids of both the floor and the viewing camera, so each pair has a reflecting
  // camera of its own.
  const std::string cameraName =
      fmt::format("Mirror Refl Camera id{} for {}", floor.InstanceId(), camera.InstanceId());
  const SceneObject* reflecting = SceneObject::Find(cameraName);
  ASSERT_NE(reflecting, nullptr);
  // The reflecting camera stays disabled, so it does not take part in the frame as an ordinary
  // camera would.
  EXPECT_FALSE(reflecting->GetComponent<Camera>()->IsEnabled());
  // Culling is turned round for the mirrored picture and must be back to normal afterwards, or all
  // that is drawn later would show its back faces.
  EXPECT_FALSE(Gpu::InvertCulling());
  EXPECT_TRUE(floor.GetSceneObject().GetComponent<Renderer>()->SharedMaterial()->IsKeywordEnabled(
      "_REALTIME_REFLECTION"));

  // Disabling takes back everything at once, without a Step: the camera object, the texture in the
  // material and the keyword.
  floor.SetEnabled(false);
  EXPECT_EQ(SceneObject::Find(cameraName), nullptr);
  EXPECT_EQ(Mirror(floor), nullptr);
  EXPECT_FALSE(floor.GetSceneObject().GetComponent<Renderer>()->SharedMaterial()->IsKeywordEnabled(
      "_REALTIME_REFLECTION"));
}

TEST_F(Reflection, TheSizeFollowsThePreferenceAndTheQuality) {
  // Qualities 0 to 4 give 64 doubled that many times, so 3, the default, gives 64 * 8 = 512.
  // Values outside that range give 0 and no texture. The case without a preference has to come
  // first, because the later ones leave a value behind.
  const std::pair<std::optional<int>, int> cases[] = {
      {std::nullopt, 512}, {0, 64}, {1, 128}, {2, 256}, {4, 1024}, {7, 0}, {-1, 0}};
  for (const auto& [preference, size] : cases) {
    if (preference) Preferences::SetInt("MRQuality", *preference);
    KzReflection& floor = Floor();
    EXPECT_EQ(KzReflection::GetQuality(), preference.value_or(3));
    EXPECT_EQ(floor.reflectionTextureSize(), size);
    Step(2);
    const Texture* mirror = Mirror(floor);
    EXPECT_EQ(mirror ? mirror->Width() : 0, size) << preference.value_or(3);
    // The floor must be gone before the next case, so that each one starts with a floor made under
    // its own preference.
    floor.GetSceneObject().DestroyImmediate();
  }

  // With reflections about, the quality goes to them, and the preference stays as it was.
  KzReflection& floor = Floor();
  KzReflection::SetQuality(KzReflection::Quality::Fastest);
  EXPECT_EQ(floor.quality, KzReflection::Quality::Fastest);
  // -1 is what the last case above has left.
  EXPECT_EQ(Preferences::GetInt("MRQuality"), -1);
  Step(2);
  ASSERT_NE(Mirror(floor), nullptr);
  EXPECT_EQ(Mirror(floor)->Width(), 64);
  floor.GetSceneObject().DestroyImmediate();
  // With no reflection left, the quality is written to the preference instead, Medium as 2.
  KzReflection::SetQuality(KzReflection::Quality::Medium);
  EXPECT_EQ(Preferences::GetInt("MRQuality"), 2);
}

TEST_F(Reflection, NothingIsReflectedBelowQualityLevelTwoOrWhileTheFloorIsOutOfSight) {
  KzReflection& floor = Floor();
  Step(2);
  const Texture* first = Mirror(floor);
  ASSERT_NE(first, nullptr);

  QualitySettings::SetQualityLevel(1);
  // A single Step is enough in both directions here, since the floor stays in view and only the
  // quality level changes.
  Step();
  EXPECT_EQ(Mirror(floor), nullptr);
  QualitySettings::SetQualityLevel(2);
  Step();
  ASSERT_NE(Mirror(floor), nullptr);
  EXPECT_THAT(At({0, -1, 2}), IsColor(kRed));

  // The camera looks almost straight up, so the floor leaves the view.
  camera.GetTransform().SetEulerAngles({-89, 0, 0});
  Step(3);
  EXPECT_EQ(Mirror(floor), nullptr) << "the floor was not seen in this frame or the last";
  camera.GetTransform().SetEulerAngles({std::atan2(3.0F, 6.0F) / kDegToRad, 0, 0});
  // The first of these frames sees the floor again, and the second can then reflect.
  Step(2);
  ASSERT_NE(Mirror(floor), nullptr);
  EXPECT_EQ(Mirror(floor)->Width(), 512);
  EXPECT_THAT(At({0, -1, 2}), IsColor(kRed));

  floor.GetSceneObject().GetComponent<Renderer>()->SetEnabled(false);
  Step();
  EXPECT_EQ(Mirror(floor), nullptr);
  floor.GetSceneObject().GetComponent<Renderer>()->SetEnabled(true);

  // The culling sphere, 90 across, stays where the floor was enabled.
  floor.GetTransform().SetPosition({200, 0, 0});
  camera.GetTransform().SetPosition({200, 3, -6});
  // The floor is plainly in view here, but its sphere reaches only 45 from the old place, which is
  // 200 away. Enabling it again below sets the sphere at the new place.
  Step(2);
  EXPECT_EQ(Mirror(floor), nullptr);
  floor.SetEnabled(false);
  floor.SetEnabled(true);
  Step(2);
  EXPECT_NE(Mirror(floor), nullptr);
}

TEST_F(Reflection, ItTurnsItselfOffWithoutTheShaderOrTheTarget) {
  // The source is the same as the floor's and only the name differs, which shows that the check
  // goes by the shader's name.
  const auto water = MakeCounted<Shader>(Shader::Find(KzReflection::floorShaderName)->Source());
  water->SetName(KzReflection::waterShaderName);
  KzReflection& pool = Floor();
  pool.GetSceneObject().GetComponent<Renderer>()->SharedMaterial()->SetShader(water);
  // The shader is checked when the component is enabled, so a change made afterwards counts only
  // once it has been switched off and on.
  pool.SetEnabled(false);
  pool.SetEnabled(true);
  EXPECT_TRUE(pool.IsEnabled()) << "the water's shader counts too";
  KzReflection& plain = Floor("Engine/Lit");
  EXPECT_FALSE(plain.IsEnabled());

  KzReflection& untargeted = Floor();
  untargeted.SetEnabled(false);
  untargeted.reflectionTarget = nullptr;
  untargeted.SetEnabled(true);
  EXPECT_FALSE(untargeted.IsEnabled());
  Step(2);
  EXPECT_EQ(Mirror(plain), nullptr);
}

TEST_F(Reflection, TheTargetIsListedAtEnableAndTheFloorsOwnRendererDecides) {
  KzReflection& floor = Floor();
  Step(2);
  // The target's renderers are listed once, at enable, so a block that joins the target later is
  // not mirrored until the floor is enabled again.
  Block({-2, 1, 4}, kYellow).GetTransform().SetParent(&target.GetTransform());
  Step();
  EXPECT_THAT(At({-2, -1, 4}), IsColor(kBlue)) << "added after enable";
  floor.SetEnabled(false);
  floor.SetEnabled(true);
  Step();
  EXPECT_THAT(At({-2, -1, 4}), IsColor(kYellow));

  // With the floor's renderer off at enable, the buffer stays empty: the layer alone is mirrored.
  floor.SetEnabled(false);
  auto* renderer = floor.GetSceneObject().GetComponent<Renderer>();
  renderer->SetEnabled(false);
  floor.SetEnabled(true);
  // Turning the renderer back on lets the floor be seen and reflect again, but it does not fill
  // the list.
  renderer->SetEnabled(true);
  Step(2);
  // The red sheet is mirrored through its layer and does not need the list, whereas the yellow
  // block depends on it.
  EXPECT_THAT(At({0, -1, 2}), IsColor(kRed));
  EXPECT_THAT(At({-2, -1, 2}), IsColor(kBlue));
}

TEST_F(Reflection, TwoSurfacesInViewBothReflectInTheSameFrame) {
  KzReflection& first = Floor();
  KzReflection& second = Floor();
  // The second floor lies 0.01 lower, so that the two do not share a plane where they overlap.
  second.GetTransform().SetPosition({0, -0.01F, 30});
  Step(2);
  EXPECT_NE(Mirror(first), nullptr);
  EXPECT_NE(Mirror(second), nullptr);
  // Each surface needs a texture of its own, or the one drawn later would overwrite the image of
  // the other.
  EXPECT_NE(Mirror(first), Mirror(second));
}

}  // namespace
}  // namespace kv

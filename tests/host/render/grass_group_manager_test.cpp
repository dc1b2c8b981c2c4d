// Grass: patches culled one sphere each and drawn in batches of 1000, and the character it bends
// round.
#include "host/render/grass_group_manager.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/shader_globals.h"
#include "engine/scene/scene_object.h"
#include "host/render/grass_interactive.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {
namespace {

// Each instance paints its _PackedInfo.
constexpr std::string_view kPainted = R"(
  #include "instancing"
  VARYING vec4 vPaint;
  #ifdef VERTEX
  in vec4 _PackedInfo;
  void main() {
    vPaint = _PackedInfo;
    gl_Position = InstanceToClip(aPosition);
  }
  #else
  out vec4 color;
  void main() { color = vPaint; }
  #endif)";

// An orthographic camera 10 before the origin sees 10 by 10, 6.4 pixels to a unit.
class Grass : public Engine {
 protected:
  static constexpr int kSide = 64;

  // The members below are built before this body runs, so the manager is already on the holder
  // when it is switched off here. Each test fills in its patches first and then activates the
  // holder, which enables the manager with its data in place.
  Grass() {
    Screen::SetSize(kSide, kSide);
    camera.GetSceneObject().SetTag("MainCamera");
    camera.orthographic = true;
    camera.GetTransform().SetPosition({0, 0, -10});
    holder.GetTransform().SetParent(&SceneObject::Create("scene").GetTransform());
    holder.SetActive(false);
    manager.grassMesh = Resources::Load<Mesh>("meshes/quad");
    const auto shader = MakeCounted<Shader>(std::string(kPainted));
    shader->SetName("Test/Painted Instances");
    manager.grassMaterial = MakeCounted<Material>(shader);
  }

  // `count` quads at the point in the colour, as one patch of radius 1.
  void AddPatch(int count, Vector3 at, Color color, std::size_t copies = 1) {
    GrassGroupManager::GrassGroupInfo patch{.grassCount = count, .mat44 = {}, .packedInfo = {}};
    for (std::size_t i = 0; i < copies; ++i) {
      // Poses and packed values are parallel lists: entry i of both belongs to instance i, so they
      // must grow by the same number.
      patch.mat44.insert(patch.mat44.end(), count, glm::translate(Matrix4(), at));
      patch.packedInfo.insert(patch.packedInfo.end(), count, ToVector(color));
    }
    manager.grassGroupInfos.push_back(std::move(patch));
    // The spheres run parallel to the patches, one for each, and a patch is shown or hidden as a
    // whole by its sphere.
    manager.packedSpheres.emplace_back(at, 1);
  }

  static Color At(Vector3 world) {
    // World -5 to 5 becomes pixel 0 to 64: x = -3 gives 2 * 6.4 = 12.8, so column 12.
    const Vector2 pixel = (Vector2(world) + 5.0F) * (kSide / 10.0F);
    return Gpu::ReadPixels(nullptr).GetPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
  }

  // Draws made in the next frame.
  static std::uint64_t DrawsOfAFrame() {
    // The counter runs on from frame to frame, so only the difference tells what one Step drew.
    const std::uint64_t before = Gpu::DrawCount();
    Step();
    return Gpu::DrawCount() - before;
  }

  // Members are built in the order they are declared, and the manager needs the holder, so these
  // lines must keep their order.
  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
  SceneObject& holder = SceneObject::Create("grass");
  GrassGroupManager& manager = holder.AddComponent<GrassGroupManager>();
};

TEST_F(Grass, APatchMaySpanTwoBatchesAndTheRestIsDrawnAfterTheLast) {
  AddPatch(700, {-3, 0, 0}, kRed);
  // 600 instances: the first 300, which join the red ones' batch, green; the rest blue.
  AddPatch(300, {0, 0, 0}, kGreen);
  auto& mixed = manager.grassGroupInfos.back();
  // The count must match the lists once the 300 blue instances below have been added. The sphere
  // stays at the origin with radius 1 and does not reach the blue quads at x = 3, but they are
  // drawn with their patch all the same.
  mixed.grassCount = 600;
  mixed.mat44.insert(mixed.mat44.end(), 300, glm::translate(Matrix4(), {3, 0, 0}));
  mixed.packedInfo.insert(mixed.packedInfo.end(), 300, ToVector(kBlue));
  AddPatch(50, {0, 0, -30}, kWhite);  // behind the camera
  holder.SetActive(true);
  Step();  // the first frame culls; the draws follow

  EXPECT_EQ(manager.VisibleCount(), 2);
  // 700 red and 300 green fill the first batch of 1000, and the 300 blue ones left over make the
  // second.
  EXPECT_EQ(DrawsOfAFrame(), 2U);
  EXPECT_THAT(At({-3, 0, 0}), IsColor(kRed));
  EXPECT_THAT(At({0, 0, 0}), IsColor(kGreen));
  EXPECT_THAT(At({3, 0, 0}), IsColor(kBlue));
}

TEST_F(Grass, ExactlyOneBatchIsOneDrawAndNothingInViewNone) {
  AddPatch(400, {-2, 0, 0}, kRed);
  AddPatch(600, {2, 0, 0}, kGreen);
  holder.SetActive(true);
  Step();
  // 400 + 600 fills the batch exactly, and no empty draw may follow it.
  EXPECT_EQ(DrawsOfAFrame(), 1U);
  camera.GetTransform().SetPosition({0, 0, 10});  // past them, looking away
  Step();
  EXPECT_EQ(manager.VisibleCount(), 0);
  EXPECT_EQ(DrawsOfAFrame(), 0U);
}

TEST_F(Grass, TheCullingDistanceIsHalfOfItHeldBetween60And120) {
  camera.orthographic = false;
  for (const float z : {45, 75, 105, 135}) AddPatch(1, {0, 0, z}, kRed);  // 54 to 144 away
  holder.SetActive(true);
  // Half of 300 is 150, held at 120, which takes in the patches 54, 84 and 114 away. Half of 100
  // is 50, raised to 60, which leaves only the first. Half of 200 is 100 and takes in two.
  const std::pair<float, int> kCases[] = {{300, 3}, {100, 1}, {200, 2}, {0, 1}, {1000, 3}};
  for (const auto& [distance, visible] : kCases) {
    manager.UpdateCullingDistance(distance);
    Step();
    EXPECT_EQ(manager.VisibleCount(), visible) << distance;
  }
}

TEST_F(Grass, OtherCamerasChangeNothingAndANewCullingCameraIsFollowed) {
  AddPatch(10, {0, 0, 0}, kRed);
  holder.SetActive(true);
  Camera& away = SceneObject::Create("away").AddComponent<Camera>();
  // With a target of its own this camera leaves the screen alone.
  away.targetTexture = MakeCounted<RenderTexture>(8, 8);
  away.GetTransform().SetPosition({0, 0, 10});  // past the patch, looking away
  Step();
  EXPECT_EQ(manager.VisibleCount(), 1);
  // From here on this camera decides what is visible, although the main camera still has the patch
  // in view.
  manager.UpdateCullingCamera(&away);
  Step();
  EXPECT_EQ(manager.VisibleCount(), 0);
}

TEST_F(Grass, WithoutInstancingOrAMeshThereIsNoGrass) {
  AddPatch(10, {0, 0, 0}, kRed);
  // Support is looked at when the manager is enabled, so it has to be changed before the holder is
  // activated. Lack of it switches off the whole object, whereas a missing mesh, noticed in a
  // later frame, switches off the manager alone.
  Graphics::SetInstancingSupported(false);
  holder.SetActive(true);
  EXPECT_FALSE(holder.IsActiveSelf());

  Graphics::SetInstancingSupported(true);
  holder.SetActive(true);
  ASSERT_TRUE(manager.IsActiveAndEnabled());
  manager.grassMesh = nullptr;
  Step();
  EXPECT_FALSE(manager.IsEnabled());
  EXPECT_TRUE(holder.IsActiveSelf());
  manager.UpdateCullingDistance(100);  // switched off: it does nothing
}

TEST_F(Grass, BendsAwayFromTheCharacterWhileOneIsAbout) {
  MeshData blade;
  // The blade is 0.4 wide and 1 tall with its foot at y = 0. Placed at y = -0.5 it ends at 0.5, so
  // the point tested at 0.4 is close to its tip.
  blade.positions = {{-0.2F, 0, 0}, {-0.2F, 1, 0}, {0.2F, 1, 0}, {0.2F, 0, 0}};
  blade.submeshes = {{0, 1, 2, 0, 2, 3}};
  manager.grassMesh = MakeCounted<Mesh>(blade);
  manager.grassMaterial = MakeCounted<Material>(Shader::Find("Engine/Grass"));
  // Without wind the blade holds still, and only the character can move it.
  manager.grassMaterial->SetFloat(PropertyId("_WindStrength"), 0);
  AddPatch(1, {0, -0.5F, 0}, kWhite);
  manager.grassGroupInfos.back().packedInfo = {{1, 1, 1, 0}};
  holder.SetActive(true);
  Step(2);
  EXPECT_THAT(At({0, 0.4F, 0}), testing::Not(IsColor(kBlack)));  // upright
  EXPECT_THAT(At({-0.6F, 0.1F, 0}), IsColor(kBlack));

  GrassInteractive& character = SceneObject::Create("role").AddComponent<GrassInteractive>();
  character.GetTransform().SetPosition({0.5F, 0, 0});
  // The keyword is set as soon as the component is enabled, but the position reaches the shader
  // only with the next Step.
  EXPECT_TRUE(ShaderGlobals::IsKeywordEnabled("_PLAYER_INTERACTIVE_ON"));
  Step();
  EXPECT_EQ(ShaderGlobals::Values().Get<Vector4>(PropertyId("_CharacterPos")),
            Vector4(0.5F, 0, 0, 0));
  EXPECT_THAT(At({0, 0.4F, 0}), IsColor(kBlack));  // bent to the left
  EXPECT_THAT(At({-0.6F, 0.1F, 0}), testing::Not(IsColor(kBlack)));

  GrassInteractive& other = SceneObject::Create("other").AddComponent<GrassInteractive>();
  // The keyword is one switch for the whole program and does not count the characters. Disabling
  // this one clears it although the first is still enabled, and the blade stands upright again.
  other.SetEnabled(false);  // off for both
  EXPECT_FALSE(ShaderGlobals::IsKeywordEnabled("_PLAYER_INTERACTIVE_ON"));
  Step();
  EXPECT_THAT(At({0, 0.4F, 0}), testing::Not(IsColor(kBlack)));
}

}  // namespace
}  // namespace kv

/*
 * Checks a component that freezes the camera's picture: it grabs one frame, keeps showing it, and
 * sets the camera's culling mask to 0 so that the world is no longer drawn. Disabling it restores
 * the mask and releases its textures, and enabling it again grabs a new picture. The tests drive
 * the scene through Lua and read pixels from the left and right halves of the screen.
 */
#include "host/render/screen_grab_for_ui.h"

#include "engine/device/screen.h"
#include "engine/graphics/temporary_render_textures.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

// A camera that looks at a red block on the left, and a canvas over it that counts the frames.
class FrozenBackground : public Game {
 protected:
  void SetUp() override {
    Screen::SetSize(16, 16);
    // An orthographic size of 0.5 on a square screen shows one unit each way. The block spans x
    // from -0.5 to 0, exactly the left half, with blue background on the right.
    Run(R"(
      V, C = Engine.Vector3, Engine.Color
      camera = Engine.SceneObject('camera'):AddComponent(Engine.Camera)
      camera.orthographic, camera.orthographicSize = true, 0.5
      camera.backgroundColor = C(0, 0, 1, 1)
      camera.cullingMask = 3
      block = Engine.SceneObject('block')
      block.transform.position, block.transform.localScale = V(-0.25, 0, 2), V(0.5, 1, 1)
      block:AddComponent(Engine.MeshFilter).sharedMesh = Engine.Resources.Load('meshes/cube')
      local renderer = block:AddComponent(Engine.MeshRenderer)
      renderer.sharedMaterial = Engine.Material(Engine.Shader.Find('Engine/Unlit'))
      paint = renderer.sharedMaterial
      paint:SetColor('_Color', C(1, 0, 0, 1)))");
  }

  // The left and the right half after another frame.
  std::pair<Color, Color> Halves(std::string_view code = {}) {
    if (!code.empty()) Run(code);
    Step();
    const Image screen = Gpu::ReadPixels(nullptr);
    return {screen.GetPixel(4, 8), screen.GetPixel(12, 8)};
  }
};

TEST_F(FrozenBackground, TheFirstImageStaysWhileTheWorldMovesAndTheCameraDrawsNothing) {
  Run("grab = camera.sceneObject:AddComponent(Kz.ScreenGrabForUI)");
  EXPECT_EQ(Halves(), std::pair(kRed, kBlue));
  EXPECT_EQ(Eval<int>("camera.cullingMask"), 0);
  EXPECT_EQ(Halves("block.transform.position = V(0.25, 0, 2)"), std::pair(kRed, kBlue));
  EXPECT_EQ(Halves("paint:SetColor('_Color', C(0, 1, 0, 1))"), std::pair(kRed, kBlue));
  const std::uint64_t draws = Gpu::DrawCount();
  Step();
  EXPECT_EQ(Gpu::DrawCount() - draws, 1) << "one copy, and nothing of the world";

  // Someone else's mask is kept, together with the one from before.
  EXPECT_EQ(Halves("camera.cullingMask = 32; grab.enabled = false"), std::pair(kBlue, kGreen));
  // The mask set meanwhile is joined with the saved one: 32 | 3 = 35.
  EXPECT_EQ(Eval<int>("camera.cullingMask"), 35);
  EXPECT_EQ(TemporaryRenderTextures::HeldCount(), 2) << "both back in the pool";

  // The block is now green and on the right, and the new grab must show that, not the first
  // picture.
  EXPECT_EQ(Halves("grab.enabled = true"), std::pair(kBlue, kGreen));
  EXPECT_EQ(Halves("block.transform.position = V(-0.25, 0, 2)"), std::pair(kBlue, kGreen));
}

TEST_F(FrozenBackground, TheImageIsKeptAtItsSizeAndScaledToTheScreen) {
  Run("grab = camera.sceneObject:AddComponent(Kz.ScreenGrabForUI)");
  // The grab happens in this frame, at 16 by 16, before the screen grows.
  Step();
  Screen::SetSize(32, 32);
  Step();
  const Image screen = Gpu::ReadPixels(nullptr);
  EXPECT_THAT(screen.GetPixel(8, 16), IsColor(kRed));
  EXPECT_THAT(screen.GetPixel(24, 16), IsColor(kBlue));
}

}  // namespace
}  // namespace kv

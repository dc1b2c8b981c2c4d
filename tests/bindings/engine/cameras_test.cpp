#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

// A camera at the origin that looks along z at quads which fill its view.
class Scenery : public Game {
 protected:
  void SetUp() override {
    Screen::SetSize(16, 16);
    Run(R"(
      V, C = Engine.Vector3, Engine.Color
      function newCamera(background)
        local camera = Engine.SceneObject('camera'):AddComponent(Engine.Camera)
        camera.orthographic, camera.orthographicSize, camera.backgroundColor = true, 0.5, background
        return camera
      end
      function quad(z, color, shader)
        local object = Engine.SceneObject('quad')
        object.transform.position = V(0, 0, z)
        object:AddComponent(Engine.MeshFilter).sharedMesh = Engine.Resources.Load('meshes/quad')
        local renderer = object:AddComponent(Engine.MeshRenderer)
        renderer.sharedMaterial = Engine.Material(Engine.Shader.Find(shader or 'Engine/Unlit'))
        renderer.sharedMaterial:SetColor('_Color', color)
        return object
      end
      red, green, blue = C(1, 0, 0, 1), C(0, 1, 0, 1), C(0, 0, 1, 1)
      camera = newCamera(blue))");
  }

  Color After(std::string_view code) {
    Run(code);
    Step();
    return Gpu::ReadPixels(nullptr).GetPixel(8, 8);
  }
};

TEST_F(Scenery, CamerasDrawByDepthWhatTheirMasksAllow) {
  EXPECT_THAT(After("near = quad(2, red); quad(3, green)"), IsColor(kRed));
  EXPECT_THAT(After("near.layer = 9; camera.cullingMask = 1"), IsColor(kGreen));
  EXPECT_THAT(After("second = newCamera(blue); second.cullingMask = 0; second.depth = 1"),
              IsColor(kBlue));
  EXPECT_THAT(After("second.clearFlags = Engine.ClearFlags.Depth"), IsColor(kGreen));
  EXPECT_THAT(After("second.cullingMask = 512"), IsColor(kRed));
  EXPECT_THAT(After("second.depth = -1"), IsColor(kGreen));
  EXPECT_THAT(After("camera.enabled, second.enabled = false, false"), IsColor(kBlack));
}

TEST_F(Scenery, TransparentThingsAreDrawnLastAndFarthestFirst) {
  EXPECT_THAT(After(R"(
    quad(2, C(1, 0, 0, 0.5), 'Engine/Unlit Transparent')
    quad(3, C(0, 0, 1, 0.5), 'Engine/Unlit Transparent')
    quad(4, green))"),
              IsColor({0.5, 0.25, 0.25, 1}));
}

TEST_F(Scenery, WhatIsOutOfViewIsNotDrawn) {
  const std::uint64_t before = Gpu::DrawCount();
  After(
      "quad(2, red); quad(-2, red); quad(2000, red); quad(2, red).transform.position = V(5, 0, 2)");
  EXPECT_EQ(Gpu::DrawCount() - before, 1U);
}

TEST_F(Scenery, LightFallsByItsAngle) {
  EXPECT_THAT(After(R"(
    Engine.RenderSettings.ambientIntensity = 0
    quad(2, C(1, 1, 1, 1), 'Engine/Lit')
    sun = Engine.SceneObject('sun'):AddComponent(Engine.Light)
    sun.color = red)"),
              IsColor(kRed));
  EXPECT_THAT(After("sun.transform.eulerAngles = V(60, 0, 0)"), IsColor({0.5, 0, 0, 1}));
}

TEST_F(Scenery, ANoticeMayRenderIntoATextureOrDestroyItsCamera) {
  EXPECT_THAT(After(R"(
    mirror = newCamera(green)
    mirror.enabled, mirror.cullingMask = false, 0
    mirror.targetTexture = Engine.RenderTexture(8, 8, 16)
    quad(2, C(1, 1, 1, 1)):GetComponent(Engine.Renderer).material
        :SetTexture('_MainTex', mirror.targetTexture)
    Engine.Camera.onPreCull = function(c) if c == camera then mirror:Render() end end)"),
              IsColor(kGreen));
  EXPECT_THAT(After("Engine.Camera.onPreRender = Engine.Object.DestroyImmediate"), IsColor(kBlack));
}

}  // namespace
}  // namespace kv

/*
 * Renders small scenes built by scripts and reads the pixels back. The Scenery fixture sets a 16
 * by 16 screen and defines Lua helpers for cameras and quads; its After method runs some script,
 * steps the game once and returns a pixel from the middle. Scene and globals last for the whole
 * test, so an expectation often builds on the ones before it and their order matters. The last two
 * tests use the plain Game fixture, for a scene loaded from a template and for the screen at
 * startup.
 */
#include "engine/device/gl_context.h"
#include "engine/device/screen.h"
#include "engine/graphics/frame_drawing.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/frame_loop.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

// A camera at the origin that looks along z at quads which fill its view.
class Scenery : public Game {
 protected:
  void SetUp() override {
    Screen::SetSize(16, 16);
    // The helpers and colours are globals because each later chunk has to reach them. Every quad
    // gets a material of its own, so colouring one leaves the others alone.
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
    // Null stands for the screen here, and (8, 8) lies at the middle of its 16 by 16 pixels.
    return Gpu::ReadPixels(nullptr).GetPixel(8, 8);
  }
};

TEST_F(Scenery, CamerasDrawByDepthWhatTheirMasksAllow) {
  EXPECT_THAT(After("near = quad(2, red); quad(3, green)"), IsColor(kRed));
  // Mask 1 has only bit 0 set, so the quad on layer 9 drops out and the green one behind it shows.
  EXPECT_THAT(After("near.layer = 9; camera.cullingMask = 1"), IsColor(kGreen));
  // The higher depth draws later. With an empty mask this camera adds nothing but its blue clear,
  // which covers the first camera's picture.
  EXPECT_THAT(After("second = newCamera(blue); second.cullingMask = 0; second.depth = 1"),
              IsColor(kBlue));
  EXPECT_THAT(After("second.clearFlags = Engine.ClearFlags.Depth"), IsColor(kGreen));
  // 512 is 1 shifted left by 9, so the second camera now draws just the near quad, on top of the
  // green that it did not clear.
  EXPECT_THAT(After("second.cullingMask = 512"), IsColor(kRed));
  // At depth -1 it draws first, and the other camera's clear wipes its red away.
  EXPECT_THAT(After("second.depth = -1"), IsColor(kGreen));
  EXPECT_THAT(After("camera.enabled, second.enabled = false, false"), IsColor(kBlack));
}

// Over green, blue at half strength gives (0, 0.5, 0.5), and red at half strength then gives (0.5,
// 0.25, 0.25). The quads are made nearest first, so drawing them in the order of creation would
// give another colour.
TEST_F(Scenery, TransparentThingsAreDrawnLastAndFarthestFirst) {
  EXPECT_THAT(After(R"(
    quad(2, C(1, 0, 0, 0.5), 'Engine/Unlit Transparent')
    quad(3, C(0, 0, 1, 0.5), 'Engine/Unlit Transparent')
    quad(4, green))"),
              IsColor({0.5, 0.25, 0.25, 1}));
}

// Of the four quads one is in view; the others lie behind the camera, too far away and off to the
// side. The difference of two counts is used because the counter also holds earlier draws.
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
  // The light first shines straight at the quad. Turned by 60 degrees it gives the cosine of that
  // angle, 0.5.
  EXPECT_THAT(After("sun.transform.eulerAngles = V(60, 0, 0)"), IsColor({0.5, 0, 0, 1}));
}

TEST_F(Scenery, ANoticeMayRenderIntoATextureOrDestroyItsCamera) {
  // The mirror camera is disabled, so only the explicit Render call fills its texture. The notice
  // compares cameras first, because the mirror's own rendering raises it too.
  EXPECT_THAT(After(R"(
    mirror = newCamera(green)
    mirror.enabled, mirror.cullingMask = false, 0
    mirror.targetTexture = Engine.RenderTexture(8, 8, 16)
    quad(2, C(1, 1, 1, 1)):GetComponent(Engine.Renderer).material
        :SetTexture('_MainTex', mirror.targetTexture)
    Engine.Camera.onPreCull = function(c) if c == camera then mirror:Render() end end)"),
              IsColor(kGreen));
  // The notice passes its camera, so DestroyImmediate can serve as the handler itself and destroys
  // the camera that is about to draw.
  EXPECT_THAT(After("Engine.Camera.onPreRender = Engine.Object.DestroyImmediate"), IsColor(kBlack));
}

TEST_F(Scenery, ClearFlagsChooseWhatRemainsOfEarlierCameras) {
  // Clearing nothing keeps the depth as well as the colour, so the green quad at 3 stays hidden
  // behind the red one at 2. Clearing only the depth, as below, lets it through.
  EXPECT_THAT(After(R"(
    quad(2, red); quad(3, green).layer = 9
    camera.cullingMask = 1
    second = newCamera(blue)
    second.cullingMask, second.clearFlags = 512, Engine.ClearFlags.Nothing)"),
              IsColor(kRed));
  EXPECT_THAT(After("second.clearFlags = Engine.ClearFlags.Depth"), IsColor(kGreen));
  EXPECT_THAT(After("second.cullingMask, second.clearFlags = 0, Engine.ClearFlags.Skybox"),
              IsColor(kBlue));
}

TEST_F(Scenery, QueuesGoBeforeDistanceAndTiesKeepTheirOrder) {
  // Forty red quads and a green one share a distance. Each covers what was drawn before it, so
  // green on top means that the last one made was also drawn last.
  EXPECT_THAT(After(R"(
    camera.orthographic = false
    function glass(z, color) return quad(z, color, 'Engine/Unlit Transparent') end
    far = glass(3, blue):GetComponent(Engine.Renderer)
    for i = 1, 40 do glass(2, red) end
    glass(2, green))"),
              IsColor(kGreen));
  // Queue 3001 puts the farthest quad after all the nearer ones. The background turns red so that
  // blue can only come from that quad.
  EXPECT_THAT(After("camera.backgroundColor = red; far.sharedMaterial.renderQueue = 3001"),
              IsColor(kBlue));
}

TEST_F(Scenery, TheBrightestLightCountsAndAmbientLightAddsToIt) {
  // Green at 0.75 wins over red at 0.5, and ambient blue adds its 0.25. The third light's
  // intensity is not a number, and it must not be chosen even when the others are off.
  EXPECT_THAT(After(R"(
    Engine.RenderSettings.ambientEquatorColor, Engine.RenderSettings.ambientIntensity = blue, 0.25
    quad(2, C(1, 1, 1, 1), 'Engine/Lit')
    function light(color, intensity)
      local light = Engine.SceneObject('light'):AddComponent(Engine.Light)
      light.color, light.intensity = color, intensity
      return light
    end
    dim, bright, broken = light(red, 0.5), light(green, 0.75), light(red, 0 / 0))"),
              IsColor({0, 0.75, 0.25, 1}));
  EXPECT_THAT(After("bright.enabled = false"), IsColor({0.5, 0, 0.25, 1}));
  EXPECT_THAT(After("dim.enabled = false"), IsColor({0, 0, 0.25, 1}));
}

TEST_F(Scenery, DegenerateSettingsDrawNothing) {
  Run("quad(2, red)");
  // In Lua 0 / 0 is not a number and 1 / 0 is infinity. The size 1e-44 is above zero, but its
  // reciprocal is too large for a float.
  for (const std::string settings :
       {"camera.nearClipPlane = 1000", "camera.nearClipPlane, camera.farClipPlane = 9, 1",
        "camera.farClipPlane = 0 / 0", "camera.orthographicSize = 0",
        "camera.orthographicSize = 1e-44", "camera.depth = 0 / 0",
        "camera.orthographic, camera.fieldOfView = false, 0",
        "camera.orthographic, camera.fieldOfView = false, 180",
        "camera.orthographic, camera.nearClipPlane = false, 0",
        "camera.orthographic, camera.farClipPlane = false, 1 / 0"}) {
    // Each round starts with a fresh camera and must see red first, so the black that follows
    // comes from the setting alone.
    ASSERT_THAT(After("camera.enabled = false; camera = newCamera(blue)"), IsColor(kRed));
    EXPECT_THAT(After(settings), IsColor(kBlack)) << settings;
    // The results are ignored: the calls only have to return for a camera without a usable view.
    Run("camera:ScreenPointToRay(V(1, 1, 0)); camera:WorldToScreenPoint(V(1, 1, 1))");
  }
}

TEST_F(Scenery, NoticesComeAroundCullingAndMayDestroyWhatWasCulled) {
  // The far quad starts behind the camera and moves into view before culling, so it turns visible
  // between the first two notices. Then the near quad, the middle one's material and the second
  // camera go, which leaves green to draw and just three notices.
  EXPECT_THAT(After(R"(
    near, middle, far = quad(2, red), quad(3, red), quad(-4, green)
    second, told = newCamera(red), {}
    local function tell(what) told[#told + 1] = what .. tostring(far:GetComponent(Engine.Renderer).isVisible) end
    Engine.Camera.onPreCull = function() far.transform.position = V(0, 0, 4); tell('cull ') end
    Engine.Camera.onPreRender = function()
      Engine.Object.DestroyImmediate(near)
      Engine.Object.DestroyImmediate(middle:GetComponent(Engine.Renderer).sharedMaterial)
      Engine.Object.DestroyImmediate(second)
      tell('render ')
    end
    Engine.Camera.onPostRender = function() tell('done ') end)"),
              IsColor(kGreen));
  EXPECT_EQ(Eval<std::string>("table.concat(told, ', ')"), "cull false, render true, done true");

  Run("camera.enabled = false");
  // No camera is left to cull the quad, so its flag has to fall back to false.
  Step(2);
  EXPECT_FALSE(Eval<bool>("far:GetComponent(Engine.Renderer).isVisible"));
}

TEST_F(Scenery, RenderingWithoutEndIsAnError) {
  EXPECT_THAT(After("quad(2, red); Engine.Camera.onPreCull = function(c) c:Render() end"),
              IsColor(kRed));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inside its own notices")));

  // Each new camera raises the same notice and so makes another one, until the nesting limit stops
  // the chain with a single error.
  After(R"(Engine.Camera.onPreCull = function()
             local another = newCamera(blue)
             another.enabled = false
             another:Render()
           end)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("nested more than")));
}

TEST_F(Scenery, OverlaysComeAfterTheCamerasOrOnBlack) {
  Run("camera.enabled = false");
  Step();
  // With no camera enabled, a step must not even create the graphics context.
  EXPECT_FALSE(GlContext::Exists());

  std::vector<Color> beneath;
  FrameDrawing::overlays = [&] { beneath.push_back(Gpu::ReadPixels(nullptr).GetPixel(8, 8)); };
  After("camera.enabled = true");
  After("camera.targetTexture = Engine.RenderTexture(4, 4)");
  EXPECT_THAT(beneath, ElementsAre(IsColor(kBlue), IsColor(kBlack)));
  // The hook outlives this test and its lambda refers to a local vector, so it must be cleared
  // before that vector goes.
  FrameDrawing::overlays = nullptr;
}

TEST_F(Scenery, ARendererCopiesASharedMaterialOnce) {
  // The first read of material makes the renderer's own copy and later reads return it, while the
  // other renderer keeps the shared one. Assigning a shared material again ends that, so the next
  // read makes a new copy.
  Run(R"(
    local a, b = quad(2, red):GetComponent(Engine.Renderer), quad(3, red):GetComponent(Engine.Renderer)
    b.sharedMaterial = a.sharedMaterial
    local own = a.material
    own:SetColor('_Color', green)
    assert(a.material == own and a.sharedMaterial == own)
    assert(b.sharedMaterial:GetColor('_Color') == red)
    a.sharedMaterial = b.sharedMaterial
    assert(a.material ~= b.sharedMaterial)
    a.sharedMaterials = {}
    assert(a.material == nil))");
}

TEST_F(Game, ATemplateBringsItsCameraLightAndRenderer) {
  folder.Write("resources/stage.prefab", R"({"name": "stage", "tag": "MainCamera",
    "components": [
      {"type": "Engine.Camera", "fieldOfView": 90, "nearClipPlane": 1, "backgroundColor": "#0000ff"},
      {"type": "Engine.Light", "color": "#ff0000", "intensity": 0.5}],
    "children": [{"name": "box", "position": [2, 2, 4], "components": [
      {"type": "Engine.MeshFilter", "mesh": {"asset": "meshes/cube.mesh"}},
      {"type": "Engine.MeshRenderer", "materials": [{"asset": "materials/default.mat"}]}]}]})");
  Screen::SetSize(64, 64);
  Run(R"(Engine.RenderSettings.ambientIntensity = 0
         Engine.Object.Instantiate(Engine.Resources.Load('stage'))
         ray = Engine.Camera.main:ScreenPointToRay(Engine.Vector2(48, 48)))");
  Step();
  // Pixel 48 of 64 is halfway from the middle to the edge, so at 90 degrees the ray runs along
  // (0.5, 0.5, 1). It starts on the near plane at depth 1, a quarter of the way to the box at
  // depth 4, which leaves 0.75 of the distance, the square root of 24.
  EXPECT_THAT(Eval<Vector3>("ray:GetPoint(math.sqrt(24) * 0.75)"), IsNear({2, 2, 4}));
  const Image screen = Gpu::ReadPixels(nullptr);
  EXPECT_THAT(screen.GetPixel(50, 50), IsColor({0.5, 0, 0, 1}));
  // This pixel and the next mirror the box's place in one axis each, so a picture flipped either
  // way would fail.
  EXPECT_THAT(screen.GetPixel(14, 50), IsColor(kBlue));
  EXPECT_THAT(screen.GetPixel(50, 14), IsColor(kBlue));
}

TEST_F(Game, TheHostStartsOnABlackScreen) {
  // Red beforehand, so the black at the end cannot be left over from an untouched screen.
  Gpu::Clear(kRed, true);
  Open();
  // Keeps the frames themselves from blacking it out.
  FrameLoop::At(Stage::Layout) += FrameDrawing::NoteScreenDrawn;
  StepUntil([&] { return log.Count("KvMain start lua/main") == 1; });
  EXPECT_THAT(Gpu::ReadPixels(nullptr).GetPixel(8, 8), IsColor(kBlack));
}

}  // namespace
}  // namespace kv

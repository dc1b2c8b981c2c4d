/*
 * Runs three visual components through frames of a test game and checks what they leave on
 * objects, materials and the screen. The particle and sky tests build their objects in C++ and
 * read transforms and settings directly. The image tests share a fixture that builds the image and
 * its effect in a script, so they change fields by script and read the material back through small
 * script helpers. Fields that are merely assigned do nothing until SetShader or a frame picks them
 * up, so the order of assignment, call and Step matters.
 */
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/particle_system.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"
#include "host/render/particle_rotatate.h"
#include "host/render/sky_box.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

class SmallEffects : public Game {};

TEST_F(SmallEffects, ParticlesStartTurnedAsTheirObjectIs) {
  SceneObject& emitter = SceneObject::Create("emitter");
  SceneObject& child = SceneObject::Create("child");
  child.GetTransform().SetParent(&emitter.GetTransform());
  auto& own = emitter.AddComponent<ParticleSystem>();
  auto& below = child.AddComponent<ParticleSystem>();
  emitter.GetTransform().SetEulerAngles({0, 90, 0});
  auto& rotate = emitter.AddComponent<ParticleRotatate>();
  // The turn is set before the component is added, and no frame runs in between, so adding it is
  // what copies the angle. It reaches the object's own system and the child's alike, in radians:
  // 90 degrees become 1.5707964.
  for (const ParticleSystem* system : {&own, &below}) {
    EXPECT_EQ(system->main.startRotationX, 0);
    EXPECT_EQ(system->main.startRotationY, 1.5707964F);
    EXPECT_EQ(system->main.startRotationZ, 0);
  }

  // With these two settings a frame puts the object itself back to no rotation. The second turn,
  // by 30 degrees, shows that this happens again in a later frame and not just once.
  rotate.followRotation = false;
  rotate.updatePerFrame = true;
  Step();
  EXPECT_EQ(emitter.GetTransform().Rotation(), Quaternion());
  emitter.GetTransform().SetEulerAngles({30, 0, 0});
  Step();
  EXPECT_EQ(emitter.GetTransform().Rotation(), Quaternion());
  EXPECT_EQ(below.main.startRotationY, 1.5707964F);  // the particles keep their settings
}

TEST_F(SmallEffects, TheSkyFollowsTheCameraAcrossAtItsOwnHeight) {
  SceneObject& sky = SceneObject::Create("sky");
  sky.GetTransform().SetPosition({0, 100, 0});
  sky.AddComponent<SkyBox>();
  Step();
  EXPECT_EQ(sky.GetTransform().Position(), Vector3(0, 100, 0));  // there was no main camera

  SceneObject& eye = SceneObject::Create("eye");
  eye.SetTag("MainCamera");
  eye.AddComponent<Camera>();
  eye.GetTransform().SetPosition({10, 5, -3});
  // A second sky is needed because the first had its frame before any camera existed, and it stays
  // where it was for the rest of the test.
  SceneObject& later = SceneObject::Create("later");
  later.GetTransform().SetPosition({0, 100, 0});
  later.AddComponent<SkyBox>();
  Step();
  // x and z come from the camera and y stays the sky's own: a camera at (10, 5, -3) and a sky at
  // height 100 give (10, 100, -3).
  EXPECT_THAT(later.GetTransform().Position(), IsNear({10, 100, -3}));
  eye.GetTransform().SetPosition({-1, -50, 2});
  Step();
  EXPECT_THAT(later.GetTransform().Position(), IsNear({-1, 100, 2}));
  EXPECT_EQ(sky.GetTransform().Position(), Vector3(0, 100, 0));
}

// A grey image that covers the pixels 20 to 80 of the screen, both ways.
class FlowLight : public Game {
 protected:
  // The fixed screen size lets the tests name pixels directly. The canvas script has to run first,
  // since the next one adds its components to the `object` that it leaves behind.
  void SetUp() override {
    Screen::SetSize(100, 100);
    Run(kCanvasObject);
    Run(R"(
      image = object:AddComponent(Engine.UI.Image)
      image.color = Engine.Color(0.25, 0.25, 0.25, 1)
      flow = object:AddComponent(SetFlowTexMaterial)
      function shader() return image.material and image.material.shader.name end
      function value(name) return image.material:GetFloat(name) end)");
    Step();
  }
};

TEST_F(FlowLight, TheImageTakesTheFlowingLightWithItsValues) {
  EXPECT_EQ(Eval<std::string>("shader()"), "Kv/Effect/Flowlight");
  EXPECT_EQ(Eval<Color>("image.material:GetColor('_FlashColor')"), kWhite);
  EXPECT_EQ(Eval<float>("value('_Angle')"), 120);
  EXPECT_EQ(Eval<float>("value('_LoopTime')"), 2);
  EXPECT_EQ(Eval<float>("value('_Interval')"), 0);

  Run("flow.angle, flow.looptime, flow.interval = 45, 3, 1");
  EXPECT_EQ(Eval<float>("value('_Angle')"), 120);  // until the values are applied
  Run("flow:SetShader()");
  EXPECT_EQ(Eval<float>("value('_Angle')"), 45);
  EXPECT_EQ(Eval<float>("value('_LoopTime')"), 3);
  EXPECT_EQ(Eval<float>("value('_Interval')"), 1);
}

TEST_F(FlowLight, WhileDisabledTheImageShowsThePlainMaterial) {
  // The material is remembered so that the check after enabling compares identity: the same
  // material object comes back, not an equal new one.
  Run("flowing = image.material; flow.enabled = false");
  EXPECT_EQ(Eval<std::string>("shader()"), "UI/Default");
  Run("flow.enabled = true");
  EXPECT_TRUE(Eval<bool>("image.material == flowing"));
  Run("flow:OnDestroy()");
  EXPECT_EQ(Eval<std::string>("shader()"), "UI/Default");
  // OnDestroy was called by hand above while the component lives on, so switching it off and on
  // and then really destroying it must also end at the plain material.
  Run("flow.enabled = false; flow.enabled = true; Engine.Object.DestroyImmediate(flow)");
  EXPECT_EQ(Eval<std::string>("shader()"), "UI/Default");
}

TEST_F(FlowLight, ABandOfLightSweepsAcrossTheImage) {
  // Steps before it reads, so each call moves the clock on by one frame. A second look at the same
  // frame has to read the pixels directly.
  const auto band = [](int x) {
    Step();
    return Gpu::ReadPixels(nullptr).GetPixel(x, 50);
  };
  // At the next frame's time the band stands halfway through a loop: in the middle of the image.
  const double next = Time::Now() + 1.0 / 60;
  // A loop of 2 * next seconds is half done at `next`, which puts the band at x = 50 of 100.
  Run(fmt::format(R"(
    flow.tintCol, flow.angle, flow.looptime = Engine.Color(0.5, 0, 0, 1), 0, {}
    flow:SetShader())",
                  2 * next));
  // The tint is added to the grey: red becomes 0.25 + 0.5 = 0.75, while green and blue stay at
  // 0.25. At x = 25 the band adds nothing.
  EXPECT_THAT(band(50), IsColor({0.75F, 0.25F, 0.25F, 1}));
  EXPECT_THAT(Gpu::ReadPixels(nullptr).GetPixel(25, 50), IsColor({0.25F, 0.25F, 0.25F, 1}));

  // Resting between sweeps, it is off the image.
  Run(fmt::format("flow.looptime, flow.interval = {}, 1000 flow:SetShader()", next / 2));
  // The sweep lasts next / 2, so it is over by this frame, and the long interval keeps the next
  // one from starting.
  EXPECT_THAT(band(50), IsColor({0.25F, 0.25F, 0.25F, 1}));
}

TEST_F(FlowLight, AGraphicThatIsNoImageKeepsItsMaterial) {
  Run(R"(
    Engine.Object.DestroyImmediate(flow)
    Engine.Object.DestroyImmediate(image)
    text = Engine.SceneObject('label'):AddComponent(Engine.UI.Text)
    text.material = Engine.Material(Engine.Shader.Find('Engine/UI'))
    label = text.sceneObject:AddComponent(SetFlowTexMaterial)
    label.angle = 10
    label:SetShader())");
  // On a text the values are written into the material it already has, so the shader stays and the
  // angle of 10 arrives. Disabling the component leaves that material in place too.
  EXPECT_EQ(Eval<std::string>("text.material.shader.name"), "Engine/UI");
  EXPECT_EQ(Eval<float>("text.material:GetFloat('_Angle')"), 10);
  Run("label.enabled = false");
  EXPECT_EQ(Eval<std::string>("text.material.shader.name"), "Engine/UI");
}

}  // namespace
}  // namespace kv

// What a camera's pass may be given besides its pose and settings: matrices of its own, inverted
// culling, command buffers, and image steps with the temporary textures they pass on.
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/base/describe.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image_step.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/temporary_render_textures.h"
#include "engine/scene/scene_object.h"
#include "support/engine.h"
#include "support/pixels.h"

namespace kv {

// Hands on what its camera drew, or, when told, a texture of its own in place of it.
class CopyStep : public ImageStep {
  KV_TYPE(ImageStep)

 public:
  // A null destination means the screen, as it does for Gpu::Blit.
  void OnRenderImage(RenderTexture& source, const RenderTexture* destination) override {
    // Kept for the tests, which check at what size the camera drew.
    sourceSize = {source.Width(), source.Height()};
    Gpu::Blit(replacement ? *replacement : static_cast<const Texture&>(source), destination);
  }

  // While empty, the source is handed on; setting it shows which step had the last word.
  Handle<Texture> replacement;
  Vector2 sourceSize{};
};

// Stands outside the unnamed namespace because a static member must be defined in a namespace that
// encloses its class.
const Type CopyStep::kType = Describe<CopyStep>("Test.CopyStep");

namespace {

// A camera at the origin that looks along z, where quads fill its view.
class CameraPasses : public Engine {
 protected:
  static constexpr int kSide = 16;

  CameraPasses() {
    Screen::SetSize(kSide, kSide);
    camera.orthographic = true;
    // Half the view's height, so the view is 1 unit high and, on a square screen, 1 wide. A quad
    // of one unit covers all 16 pixels, and 1/16 of a unit is one pixel.
    camera.orthographicSize = 0.5F;
    // Blue therefore means that nothing was drawn at a pixel.
    camera.backgroundColor = kBlue;
  }

  static MeshRenderer& Quad(float z, Color color, std::string_view shader = "Engine/Unlit") {
    SceneObject& object = SceneObject::Create("quad");
    object.GetTransform().SetPosition({0, 0, z});
    object.AddComponent<MeshFilter>().sharedMesh = Resources::Load<Mesh>("meshes/quad");
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetSharedMaterial(Tinted(color, shader));
    return renderer;
  }

  static Handle<Material> Tinted(Color color, std::string_view shader = "Engine/Unlit") {
    const auto material = MakeCounted<Material>(Shader::Find(shader));
    material->SetColor(PropertyId("_Color"), color);
    return material;
  }

  // Runs a whole frame before it reads the screen, so changes made since the last call show, and
  // each call moves time on by a frame.
  static Color Drawn(int x = kSide / 2, int y = kSide / 2) {
    Step();
    return Gpu::ReadPixels(nullptr).GetPixel(x, y);
  }

  Camera& camera = SceneObject::Create("camera").AddComponent<Camera>();
};

TEST_F(CameraPasses, MatricesOfItsOwnTakeThePlaceOfThePoseUntilReset) {
  Quad(2, kRed).GetTransform().SetLocalScale({0.25F, 1, 1});  // over pixels 6 to 9
  EXPECT_THAT(Drawn(4), IsColor(kBlue));
  EXPECT_THAT(Drawn(8), IsColor(kRed));

  // As if it stood a quarter to the right: the quad shows on the left.
  const Matrix4 moved = camera.WorldToCameraMatrix() * glm::translate(Matrix4(), {-0.25F, 0, 0});
  camera.SetWorldToCameraMatrix(moved);
  // A quarter of the view is 4 pixels, so the quad now covers 2 to 5 instead of 6 to 9.
  EXPECT_THAT(Drawn(4), IsColor(kRed));
  EXPECT_THAT(Drawn(8), IsColor(kBlue));
  EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 2}), IsNear({4, 8, 2}));

  // Doubles distances from the middle, at 8: the quad's edges at 2 and 6 go to -4 and 4, so pixel
  // 0 turns red.
  camera.SetProjectionMatrix(camera.ProjectionMatrix() * glm::scale(Matrix4(), {2, 2, 1}));
  EXPECT_THAT(Drawn(0), IsColor(kRed));
  EXPECT_THAT(camera.WorldToScreenPoint({0.25F, 0, 2}), IsNear({8, 8, 2}));

  camera.ResetWorldToCameraMatrix();
  camera.ResetProjectionMatrix();
  EXPECT_THAT(Drawn(4), IsColor(kBlue));
  EXPECT_THAT(Drawn(8), IsColor(kRed));

  // The view is now 0.5 units wide over the same 16 pixels, so the quad's 0.25 units cover 8 of
  // them, 4 to 11.
  camera.SetAspect(0.5F);
  EXPECT_FLOAT_EQ(camera.Aspect(), 0.5F);
  EXPECT_THAT(Drawn(5), IsColor(kRed)) << "the view is half as wide";
  EXPECT_THAT(Drawn(2), IsColor(kBlue));
  camera.ResetAspect();
  EXPECT_FLOAT_EQ(camera.Aspect(), 1);
}

TEST_F(CameraPasses, AMirroringViewShowsFrontsOnlyWithInvertedCulling) {
  Quad(2, kRed);
  // Mirroring reverses the winding of the triangles, so the quad's front counts as its back and is
  // culled.
  camera.SetWorldToCameraMatrix(camera.WorldToCameraMatrix() * glm::scale(Matrix4(), {-1, 1, 1}));
  EXPECT_THAT(Drawn(), IsColor(kBlue));
  Gpu::SetInvertCulling(true);
  EXPECT_TRUE(Gpu::InvertCulling());
  EXPECT_THAT(Drawn(), IsColor(kRed));
  // The inverted culling belongs to Gpu, not to the camera, so it outlasts this reset and now
  // hides the unmirrored quad.
  camera.ResetWorldToCameraMatrix();
  EXPECT_THAT(Drawn(), IsColor(kBlue));
  Gpu::SetInvertCulling(false);
  EXPECT_THAT(Drawn(), IsColor(kRed));
}

TEST_F(CameraPasses, ACommandBufferDrawsAfterTheOpaqueQueuesWhatTheCameraLeftOut) {
  MeshRenderer& hidden = Quad(3, kRed);
  hidden.GetSceneObject().SetLayer(9);
  // Bit 0 lets in layer 0 alone, which leaves out the hidden quad on layer 9. Its renderer is
  // disabled below as well, and the command buffer must draw it in spite of both.
  camera.cullingMask = 1;
  Quad(2, {0, 0, 0, 0.5F}, "Engine/Unlit Transparent");
  hidden.SetEnabled(false);
  // Half-transparent black over the blue background halves it.
  EXPECT_THAT(Drawn(), IsColor({0, 0, 0.5F, 1}));

  const auto buffer = std::make_shared<CommandBuffer>();
  buffer->DrawRenderer(hidden, Tinted(kGreen));
  // A draw with a pass that the shader lacks is not recorded, so the count stays at one.
  buffer->DrawRenderer(hidden, Tinted(kRed), 0, 1);  // no such pass
  EXPECT_EQ(buffer->DrawCount(), 1);
  camera.AddCommandBuffer(CameraEvent::AfterForwardOpaque, buffer);
  EXPECT_THAT(Drawn(), IsColor({0, 0.5F, 0, 1})) << "the glass lies over it";

  hidden.GetTransform().SetPosition({0, 0, 1});
  // The buffer keeps the renderer, not its place. At depth 1 the green quad is drawn before the
  // glass at 2 and hides it, so no darkening shows.
  EXPECT_THAT(Drawn(), IsColor(kGreen)) << "it is drawn where it is now, in front";
  camera.RemoveCommandBuffer(CameraEvent::AfterForwardOpaque, *buffer);
  EXPECT_THAT(Drawn(), IsColor({0, 0, 0.5F, 1}));
  camera.AddCommandBuffer(CameraEvent::AfterForwardOpaque, buffer);
  // The camera holds this same buffer, so emptying it takes effect without removing it.
  buffer->Clear();
  EXPECT_THAT(Drawn(), IsColor({0, 0, 0.5F, 1}));
}

TEST_F(CameraPasses, ImageStepsHandTheImageOnInTurnToTheTarget) {
  Quad(2, kRed);
  auto& first = camera.GetSceneObject().AddComponent<CopyStep>();
  auto& second = camera.GetSceneObject().AddComponent<CopyStep>();
  EXPECT_THAT(Drawn(), IsColor(kRed));
  EXPECT_EQ(first.sourceSize, Vector2(kSide, kSide));

  // A single pixel is enough, as the blit stretches it over the whole destination.
  first.replacement = MakeCounted<Texture2D>(Image::Filled(1, 1, kGreen));
  EXPECT_THAT(Drawn(), IsColor(kGreen)) << "the second hands on what the first gave";
  second.replacement = MakeCounted<Texture2D>(Image::Filled(1, 1, kWhite));
  EXPECT_THAT(Drawn(), IsColor(kWhite));
  // Disabled steps are skipped, and the last enabled one writes to the target.
  second.SetEnabled(false);
  EXPECT_THAT(Drawn(), IsColor(kGreen));
  first.SetEnabled(false);
  EXPECT_THAT(Drawn(), IsColor(kRed));

  // Into the camera's own texture, at that texture's size.
  first.SetEnabled(true);
  first.replacement = {};
  // At twice as wide as high the view is 2 units across, so the quad covers the middle two of the
  // 4 columns: 1 and 2 are red, 0 and 3 blue.
  camera.targetTexture = MakeCounted<RenderTexture>(4, 2);
  Step();
  EXPECT_EQ(first.sourceSize, Vector2(4, 2));
  const Image drawn = Gpu::ReadPixels(camera.targetTexture.Get());
  EXPECT_THAT(drawn.GetPixel(2, 1), IsColor(kRed));
  EXPECT_THAT(drawn.GetPixel(3, 1), IsColor(kBlue));

  // Long enough for the temporary textures of the earlier, larger frames to lapse, while the small
  // one is used again in each frame.
  Step(20);
  EXPECT_EQ(TemporaryRenderTextures::HeldCount(), 1) << "one for the source, handed back";
}

TEST_F(CameraPasses, ABlitScalesTheSourceOverTheWholeDestination) {
  Image corners = Image::Filled(2, 2, kRed);
  corners.SetPixel(1, 0, kGreen);
  corners.SetPixel(0, 1, kBlue);
  corners.SetPixel(1, 1, kWhite);
  const auto source = MakeCounted<Texture2D>(corners);
  // Point sampling keeps the four colours apart, so each source pixel becomes a clean 8 by 8 block
  // on the screen.
  source->filterMode = FilterMode::Point;
  const auto small = MakeCounted<RenderTexture>(4, 4, 0);

  Gpu::Blit(*source, small.Get());
  Gpu::Blit(*small, nullptr);
  const Image screen = Gpu::ReadPixels(nullptr);
  EXPECT_THAT(screen.GetPixel(0, 0), IsColor(kRed));
  EXPECT_THAT(screen.GetPixel(15, 0), IsColor(kGreen));
  EXPECT_THAT(screen.GetPixel(0, 15), IsColor(kBlue));
  EXPECT_THAT(screen.GetPixel(15, 15), IsColor(kWhite));

  source->filterMode = FilterMode::Bilinear;
  const auto one = MakeCounted<RenderTexture>(1, 1, 0);
  Gpu::Blit(*source, one.Get());
  // The one pixel samples the point where all four meet: each channel is 1 in two of them, so the
  // average is 2 / 4.
  EXPECT_THAT(Gpu::ReadPixels(one.Get()).GetPixel(0, 0), IsColor({0.5F, 0.5F, 0.5F, 1}));
}

TEST_F(CameraPasses, ATemporaryTextureComesBackForTheSameSizeUntilLongUnused) {
  const Handle<RenderTexture> first = TemporaryRenderTextures::Get(8, 4, 24);
  EXPECT_EQ(first->Width(), 8);
  EXPECT_EQ(first->DepthBits(), 24);
  const Handle<RenderTexture> second = TemporaryRenderTextures::Get(8, 4, 24);
  EXPECT_NE(first, second) << "the first is still out";
  TemporaryRenderTextures::Release(first.Get());
  // A second release must change nothing. Were the texture listed as free twice, two callers could
  // be given the same one.
  TemporaryRenderTextures::Release(first.Get());
  // This texture is not released in the test. Dropping its handle does not hand it back, so it is
  // the one still held at the end.
  EXPECT_NE(TemporaryRenderTextures::Get(8, 4, 0), first) << "its depth differs";
  EXPECT_EQ(TemporaryRenderTextures::Get(8, 4, 24), first);
  EXPECT_EQ(TemporaryRenderTextures::HeldCount(), 3);

  TemporaryRenderTextures::Release(first.Get());
  // Ten unused frames are not enough to lose a texture; the twenty further down are.
  Step(10);
  EXPECT_EQ(TemporaryRenderTextures::Get(8, 4, 24), first);
  TemporaryRenderTextures::Release(first.Get());
  TemporaryRenderTextures::Release(second.Get());
  Step(20);
  EXPECT_EQ(TemporaryRenderTextures::HeldCount(), 1) << "the one still out stays";
}

}  // namespace
}  // namespace kv

/*
 * Tests how a picture of the screen or of one camera becomes a JPEG file and a smaller copy, and
 * how such files are looked up, downloaded and uploaded. The two encoding tests call the size and
 * quality rules directly. The others use Capturing, whose scene has known colours at known pixels.
 * A capture runs over several frames, so those tests start it from script, step until `done` has
 * been called, and then decode the files in the persistent data folder.
 */
#include "host/world/capture_tool.h"

#include "engine/assets/image.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/device/screen.h"
#include "host/world/capture_files.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace kv {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

// JPEG keeps flat colours within a few steps.
MATCHER_P(LooksLike, expected, "") {
  // All four channels must be within 0.04, about 10 steps of 255. Alpha counts too, so a picture
  // that came back transparent would not match.
  const Vector4 difference = glm::abs(ToVector(arg) - ToVector(expected));
  *result_listener << fmt::format("which is ({:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b);
  return glm::all(glm::lessThanEqual(difference, Vector4(0.04F)));
}

TEST(CaptureEncoding, TheQualityFallsByFiveWhileTheFileHasFiveMebibytesOrMore) {
  constexpr std::size_t kMebibyte = 1024 * 1024;
  struct Case {
    int compress;
    std::function<std::size_t(int)> size;  // of the JPEG at a quality
    std::vector<int> tried;
  };
  // The full descent has 17 attempts and ends at 20 even if the file is still too large.
  const std::vector<int> all = {100, 95, 90, 85, 80, 75, 70, 65, 60,
                                55,  50, 45, 40, 35, 30, 25, 20};
  // Exactly 5 MiB is still too large, so the third case goes on from 40 to 35 and 30, while 4.9
  // MiB is accepted at once. The floor of 20 replaces lower steps: 22 goes to 20, not 17. A start
  // below the floor is tried as given and then raised, 10 and then 20.
  const Case cases[] = {
      {100, [](int) { return 6 * kMebibyte; }, all},
      {40, [](int) { return 49 * kMebibyte / 10; }, {40}},
      {40, [](int q) { return q > 30 ? 5 * kMebibyte : 1; }, {40, 35, 30}},
      {22, [](int) { return 6 * kMebibyte; }, {22, 20}},
      {10, [](int) { return 6 * kMebibyte; }, {10, 20}},
  };
  for (const Case& c : cases) {
    std::vector<int> tried;
    const Bytes bytes = EncodeWithinBudget(c.compress, [&](int quality) {
      tried.push_back(quality);
      // Just the length matters to the search, so the buffer is filled with zeros.
      return Bytes(c.size(quality), 0);
    });
    EXPECT_EQ(tried, c.tried) << c.compress;
    EXPECT_EQ(bytes.size(), c.size(tried.back())) << "the last result is kept, whatever its size";
  }
}

TEST(CaptureEncoding, TheCopyIsScaledButNoWiderThanMaxWidth) {
  struct Case {
    glm::ivec2 image;
    float scale;
    int maxWidth;
    std::optional<glm::ivec2> copy;
  };
  // A scaled width above maxWidth is replaced by it, and the height follows the image's
  // proportions: 1920 * 0.8 = 1536 becomes 1280, and 1081 / 1.5 = 720.67 becomes 720. An image
  // that is no wider than maxWidth to begin with gets no copy, whatever the scale, which is the
  // empty result.
  const Case cases[] = {
      {{1920, 1080}, 0.5F, 1280, glm::ivec2(960, 540)},
      {{1920, 1080}, 0.8F, 1280, glm::ivec2(1280, 720)},
      {{1920, 1081}, 0.8F, 1280, glm::ivec2(1280, 720)},    // the height is divided down
      {{1281, 700}, 0.9999F, 1280, glm::ivec2(1280, 699)},  // 1280.87 is truncated
      {{1280, 720}, 0.5F, 1280, std::nullopt},
      {{1920, 1080}, 2, 1280, glm::ivec2(1280, 720)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DownscaledSize(c.image, c.scale, c.maxWidth), c.copy) << c.image.x << " " << c.scale;
  }
  // The first entry spells out the pair type that the braced ones take. NAN fails every
  // comparison, so a check for scale <= 0 alone would let it through. The last scale is positive
  // but leaves 1920 * 0.0001 = 0.19, less than a pixel.
  for (const auto& [scale, maxWidth] : {std::pair(0.0F, 1280),
                                        {-1.0F, 1280},
                                        {NAN, 1280},
                                        {0.5F, 0},
                                        {0.5F, -4},
                                        {0.0001F, 1280}}) {
    EXPECT_THROW(DownscaledSize({1920, 1080}, scale, maxWidth), Error) << scale << " " << maxWidth;
  }
}

// A screen of 64x48 pixels and a camera that sees one unit in each: green above, red below with a
// white square in its left corner, all before blue.
class Capturing : public Game {
 protected:
  void SetUp() override {
    Screen::SetSize(64, 48);
    // An orthographicSize of 24 is half the height, so the view is 48 units high and, at 64x48, 64
    // wide. The origin is the middle of the screen: the white quad spans x from -28 to -20 and y
    // from -20 to -12, which is pixels 4 to 12 both ways from the bottom left. It stands at z = 1
    // to cover the red one at z = 2.
    Run(R"(
      V, C = Engine.Vector3, Engine.Color
      function newCamera(name, background)
        local camera = Engine.SceneObject(name):AddComponent(Engine.Camera)
        camera.orthographic, camera.orthographicSize, camera.backgroundColor = true, 24, background
        return camera
      end
      function quad(at, size, color)
        local object = Engine.SceneObject('quad')
        object.transform.position, object.transform.localScale = at, size
        object:AddComponent(Engine.MeshFilter).sharedMesh = Engine.Resources.Load('meshes/quad')
        local renderer = object:AddComponent(Engine.MeshRenderer)
        renderer.sharedMaterial = Engine.Material(Engine.Shader.Find('Engine/Unlit'))
        renderer.sharedMaterial:SetColor('_Color', color)
        return object
      end
      screen = newCamera('screen', C(0, 0, 1, 1))
      quad(V(0, 12, 2), V(64, 24, 1), C(0, 1, 0, 1))
      quad(V(0, -12, 2), V(64, 24, 1), C(1, 0, 0, 1))
      quad(V(-24, -16, 1), V(8, 8, 1), C(1, 1, 1, 1))
      tool = Engine.SceneObject('tool'):AddComponent(CaptureTool)
      calls = 0
      function done(image, path) calls, image_, path_ = calls + 1, image, path end)");
  }

  // The global `name`.
  void Set(const std::string& value) {
    // The value goes in as an argument and not as script text, so quotes or backslashes in it need
    // no escaping.
    Eval<ScriptFunction>("function(value) name = value end")(value);
  }

  std::filesystem::path Data(std::string_view name) const {
    return std::filesystem::path(Application::persistentDataPath) / name;
  }
  Image Decoded(std::string_view name) const { return DecodeImage(AsBytes(ReadFile(Data(name)))); }

  // Steps until the callback has come, and says in how many frames.
  int FramesUntilCalledBack() {
    // Comparing with the count at the start lets a test wait for several captures in turn. The
    // result is 0 when 99 frames bring no callback, so callers that don't expect an exact number
    // check for that.
    const int before = Eval<int>("calls");
    for (int frames = 1; frames < 100; ++frames) {
      Step();
      if (Eval<int>("calls") != before) return frames;
    }
    return 0;
  }
};

TEST_F(Capturing, TheScreenIsCapturedInItsRectangleTheRightWayUp) {
  // The area starts at (2, 1), so pixel (x, y) of the file is (x + 2, y + 1) on the screen. Its
  // odd size and place would reveal a swapped axis or a picture turned upside down.
  Run("CaptureCamera.Capture(nil, 'shot.jpg', 90, 0.5, 64, done, 2, 1, 32, 46)");
  // 0.1 s, then each step at the end of a frame of its own: read, write, copy, call back.
  EXPECT_EQ(FramesUntilCalledBack(), 9);
  EXPECT_EQ(Eval<std::string>("path_"), Data("shot.jpg").string());
  EXPECT_EQ(Eval<int>("image_.width"), 32);
  EXPECT_EQ(Eval<int>("image_.height"), 46);

  const Image shot = Decoded("shot.jpg");
  ASSERT_EQ(shot.width, 32);
  ASSERT_EQ(shot.height, 46);
  EXPECT_THAT(shot.GetPixel(6, 6), LooksLike(kWhite)) << "at (8, 7) on the screen";
  EXPECT_THAT(shot.GetPixel(20, 8), LooksLike(kRed));
  EXPECT_THAT(shot.GetPixel(20, 40), LooksLike(kGreen));
  EXPECT_THAT(Eval<Color>("image_:GetPixel(6, 6)"), LooksLike(kWhite));
  EXPECT_EQ(Eval<Color>("image_:GetPixel(20, 40)").a, 1);
  // The area is 32 wide, within the maximum of 64, so nothing is scaled in spite of the 0.5. The
  // copy then holds the same JPEG bytes, whatever its name ends in.
  EXPECT_EQ(ReadFile(Data("temp.png")), ReadFile(Data("shot.jpg"))) << "no wider than 64";
}

TEST_F(Capturing, ACameraIsRenderedAloneIntoATextureThatItGivesBack) {
  // With cullingMask 0 this camera draws its white background and no quads. White where the screen
  // is green and red shows that nothing of the screen got into the file.
  Run(R"(
    other = newCamera('other', C(1, 1, 1, 1))
    other.enabled, other.cullingMask = false, 0
    CaptureCamera.Capture(other, 'other.jpg', 90, 0.5, 64, done, 0, 0, 64, 48))");
  EXPECT_EQ(FramesUntilCalledBack(), 10) << "one frame more than the screen";
  EXPECT_TRUE(Eval<bool>("other.targetTexture == nil"));
  const Image shot = Decoded("other.jpg");
  EXPECT_THAT(shot.GetPixel(32, 40), LooksLike(kWhite));
  EXPECT_THAT(shot.GetPixel(32, 4), LooksLike(kWhite));

  // A camera that already has a target must get that very texture back, not nil.
  Run(R"(
    kept = Engine.RenderTexture(8, 8)
    screen.targetTexture = kept
    CaptureCamera.Capture(screen, 'screen.jpg', 90, 0.5, 64, done, 0, 0, 64, 48))");
  EXPECT_EQ(FramesUntilCalledBack(), 10);
  EXPECT_TRUE(Eval<bool>("screen.targetTexture == kept"));
  EXPECT_THAT(Decoded("screen.jpg").GetPixel(32, 40), LooksLike(kGreen));
}

TEST_F(Capturing, ALaterCaptureAbandonsTheOneUnderWayAndItsCameraGetsItsTargetBack) {
  Run(R"(
    kept = Engine.RenderTexture(8, 8)
    screen.targetTexture = kept
    CaptureCamera.Capture(screen, 'first.jpg', 90, 0.5, 64, done, 0, 0, 64, 48))");
  Step(6);  // rendered into the loaned texture, not yet read back
  // The width tells the textures apart: 64 is the loaned one, 8 is `kept`.
  EXPECT_EQ(Eval<int>("screen.targetTexture.width"), 64);
  Run("CaptureCamera.Capture(nil, 'second.jpg', 90, 0.5, 64, done, 0, 0, 64, 48)");
  // There is no step in between, so the target is given back within the second Capture call
  // itself.
  EXPECT_TRUE(Eval<bool>("screen.targetTexture == kept"));
  // Far more frames than one capture needs, so a callback or file of the abandoned one would have
  // shown up too.
  Step(30);
  EXPECT_EQ(Eval<int>("calls"), 1);
  EXPECT_THAT(Eval<std::string>("path_"), testing::EndsWith("second.jpg"));
  EXPECT_FALSE(FileExists(Data("first.jpg")));
}

TEST_F(Capturing, TheCopyIsDownscaledOnTheProcessorOrTheCard) {
  for (const char* gpu : {"false", "true"}) {
    Run(fmt::format("tool.UseGPUScaleTexture = {}", gpu));
    Run("CaptureCamera.Capture(nil, 'shot.jpg', 90, 0.5, 40, done, 0, 0, 64, 48)");
    ASSERT_NE(FramesUntilCalledBack(), 0);
    // 64 * 0.5 = 32 is within the maximum of 40. A pixel of the copy stands for two on the screen
    // each way: (4, 4) is (8, 8), inside the white square, and (16, 20) is (32, 40), in the green.
    Image copy = Decoded("temp.png");
    EXPECT_EQ(copy.width, 32) << gpu;
    EXPECT_EQ(copy.height, 24);
    EXPECT_THAT(copy.GetPixel(4, 4), LooksLike(kWhite)) << gpu;
    EXPECT_THAT(copy.GetPixel(16, 20), LooksLike(kGreen)) << gpu;

    // 64 * 0.8 = 51.2 is cut to 40, and the height follows: 48 * 40 / 64 = 30.
    Run("CaptureCamera.Capture(nil, 'shot.jpg', 90, 0.8, 40, done, 0, 0, 64, 48)");
    ASSERT_NE(FramesUntilCalledBack(), 0);
    copy = Decoded("temp.png");
    EXPECT_EQ(copy.width, 40) << "51 is wider than 40";
    EXPECT_EQ(copy.height, 30);
  }
}

TEST_F(Capturing, NamesAndSizesThatMakeNoFileAreRefused) {
  for (const char* name : {"../out.jpg", "a/../../out.jpg", "/tmp/out.jpg", ""}) {
    Set(name);
    EXPECT_THAT(ErrorOf("CaptureCamera.Capture(nil, name, 90, 0.5, 64, done, 0, 0, 8, 8)"),
                HasSubstr("persistent data folder"))
        << name;
    // The lookups refuse the same names without an error: they answer false and nil.
    EXPECT_FALSE(Eval<bool>("CaptureCamera.HasTexture(name)"));
    EXPECT_TRUE(Eval<bool>("CaptureCamera.GetTextureFromPath(name) == nil"));
  }
  EXPECT_THAT(ErrorOf("CaptureCamera.Capture(nil, 'a.jpg', 90, 0.5, 64, done, 0, 0, 0, 8)"),
              HasSubstr("0x8"));
  EXPECT_THAT(ErrorOf("CaptureCamera.Capture(nil, 'a.jpg', 90, 0.5, 64, done, 0, 0, 8, -1)"),
              HasSubstr("8x-1"));
  // The area is wider than the maximum of 4, so a copy is due, and a scale of 0 would leave it
  // empty.
  EXPECT_THAT(ErrorOf("CaptureCamera.Capture(nil, 'a.jpg', 90, 0, 4, done, 0, 0, 8, 8)"),
              HasSubstr("no pixels"));
  EXPECT_TRUE(Eval<bool>("CaptureTool.Instance == tool"));
  // StartCapture checks the name itself, so calling the tool directly doesn't get past the rule.
  EXPECT_THAT(
      ErrorOf("tool:StartCapture(nil, Engine.Texture2D(8, 8), Engine.Rect(0, 0, 8, 8), 0.5, "
              "64, '../a.jpg', 90, done)"),
      HasSubstr("persistent data folder"));
  // Destroy takes effect with the frame, hence the step before the tool counts as gone.
  Run("tool.sceneObject:SetActive(false); Engine.Object.Destroy(tool)");
  Step();
  EXPECT_THAT(ErrorOf("CaptureCamera.Capture(nil, 'a.jpg', 90, 0.5, 64, done, 0, 0, 8, 8)"),
              HasSubstr("no CaptureTool"));
  // None of the refused captures may have been started, so no callback comes later either.
  Step(30);
  EXPECT_EQ(Eval<int>("calls"), 0);
}

TEST_F(Capturing, AFileThatCannotBeWrittenOrAnAreaOffTheScreenEndsTheRunWithoutACallback) {
  Run("CaptureCamera.Capture(nil, 'missing/shot.jpg', 90, 0.5, 64, done, 0, 0, 8, 8)");
  // The failure happens frames after Capture has returned, so it reaches the log and not the
  // calling script.
  Step(30);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("missing/shot.jpg")));
  Run("CaptureCamera.Capture(nil, 'shot.jpg', 90, 0.5, 64, done, 100, 100, 8, 8)");
  Step(30);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no pixel")));
  EXPECT_EQ(Eval<int>("calls"), 0);
}

TEST_F(Capturing, TheCacheAnswersFromTheFilesAlone) {
  Run(R"(
    local image, area = Engine.Texture2D(64, 48), Engine.Rect(0, 0, 64, 48)
    tool.UseGPUScaleTexture = true
    tool:StartCapture(nil, image, area, 0.5, 64, 'shot.jpg', 90, done)
    heard = ''
    function ok(image) heard = heard .. 'ok' .. image.width .. 'x' .. image.height .. ' ' end
    function failed(...) heard = heard .. 'failed' .. select('#', ...) .. ' ' end)");
  ASSERT_NE(FramesUntilCalledBack(), 0);
  EXPECT_TRUE(Eval<bool>("CaptureCamera.HasTexture('shot.jpg')"));
  EXPECT_EQ(Eval<int>("CaptureCamera.GetTextureFromPath('shot.jpg').height"), 48);
  // The calls in turn: the existing file answers; `true` as third argument fails although that
  // file exists; a name without a file fails; a missing success callback counts as a failure; and
  // a failure with no callback for it passes silently.
  Run(R"(
    CaptureCamera.DownloadImage('http://nowhere.invalid/', 'shot.jpg', false, ok, failed)
    CaptureCamera.DownloadImage('', 'shot.jpg', true, ok, failed)
    CaptureCamera.DownloadImage('', 'none.jpg', false, ok, failed)
    CaptureCamera.DownloadImage('', 'shot.jpg', false, nil, failed)
    CaptureCamera.DownloadImage('', 'none.jpg', false, ok, nil))");
  // No frame is stepped before this, so the answers come during the calls. `select('#', ...)`
  // counts nils as well, so the 0 means that `failed` gets no argument at all.
  EXPECT_EQ(Eval<std::string>("heard"), "ok64x48 failed0 failed0 failed0 ");
}

TEST_F(Capturing, AnUploadPostsTheImageAsAJpegFile) {
  const LoopbackServer server(
      [](const LoopbackServer::Request&, LoopbackServer::Connection& client) {
        client.Respond(200, "stored");
      });
  Set(server.Url("/upload"));
  Run(R"(
    url, heard = name, ''
    CaptureCamera.Capture(nil, 'shot.jpg', 90, 0.5, 64, done, 0, 0, 64, 48)
    function ok(answer) heard = heard .. 'ok(' .. answer .. ') ' end
    function failed(why) heard = heard .. 'failed ' end)");
  ASSERT_NE(FramesUntilCalledBack(), 0);
  // The first two have no image to send, one for want of a file and one because it is nil. They
  // call neither `ok` nor `failed` and send no request.
  Run(R"(
    CaptureCamera.UploadImage(url, 'none.jpg', ok, failed)
    CaptureCamera.UploadImageEx(url, 'x.jpg', nil, ok, failed)
    CaptureCamera.UploadImage(url, 'shot.jpg', ok, failed))");
  StepUntil([&] { return !Eval<std::string>("heard").empty(); });
  // Leaves time for a second answer, which would show up in `heard`.
  Step(2);
  EXPECT_EQ(Eval<std::string>("heard"), "ok(stored) ");

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1);
  const std::string& body = requests.front().body;
  EXPECT_EQ(requests.front().path, "/upload");
  EXPECT_THAT(body, HasSubstr("Content-Disposition: form-data; name=\"uploadFile\"; "
                              "filename=\"shot.jpg\"\r\nContent-Type: application/octet-stream"));
  // The part's headers end at the first blank line, 4 characters long. The end is searched from
  // the back, because the JPEG bytes may happen to contain the same characters as the start of the
  // closing boundary.
  const std::size_t start = body.find("\r\n\r\n") + 4;
  const std::size_t end = body.rfind("\r\n--");
  const Image sent = DecodeImage(AsBytes(body.substr(start, end - start)));
  EXPECT_EQ(sent.width, 64);
  EXPECT_THAT(sent.GetPixel(32, 40), LooksLike(kGreen));
}

}  // namespace
}  // namespace kv

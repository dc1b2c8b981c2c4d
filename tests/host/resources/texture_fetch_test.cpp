/*
 * Checks how a picture is read from a file, or downloaded to that file when it is missing, and
 * handed to a script callback as a texture. A request clears the global `texture`, and the
 * callback sets it and raises `answers`, so tests can wait for one answer and also prove that none
 * came. A failed download shows only in the log, so those tests wait for its line first.
 */
#include "engine/assets/texture.h"
#include "engine/base/files.h"
#include "support/bundles.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace kv {
namespace {

using namespace std::string_view_literals;

constexpr auto kOnePixelGif = "GIF89a\1\0\1\0\x80\0\0\xff\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"sv;

class TextureFromPath : public Game {
 protected:
  void SetUp() override {
    Run("answers = 0");
    Step();
  }

  void Ask(const std::filesystem::path& file, std::string_view url = "nowhere") {
    Run(fmt::format(R"(
      texture = nil
      KvSpriteManager.Instance():GetTextureFromPath('{}', '{}', function(answer)
        texture, answers = answer, answers + 1
      end))",
                    url, file.string()));
  }
  Handle<Texture2D> Fetch(std::string_view content) {
    Ask(folder.Write("portrait", content));
    // The answer must not come within the call itself.
    EXPECT_TRUE(Eval<bool>("texture == nil"));
    StepUntil([this] { return Eval<bool>("texture ~= nil"); });
    return Eval<Handle<Texture2D>>("texture");
  }
};

TEST_F(TextureFromPath, AFileIsDecodedByItsContentInALaterFrame) {
  const auto png = Fetch(PlainPng(5, 3));
  EXPECT_EQ(png->Width(), 5);
  EXPECT_EQ(png->Height(), 3);

  const auto gif = Fetch(kOnePixelGif);
  EXPECT_EQ(gif->GetImage().pixels, (Bytes{255, 0, 0, 255}));
  EXPECT_EQ(gif->wrapMode, WrapMode::Clamp);

  // Content that is no image is still answered, with a texture 100 pixels wide, and logged.
  EXPECT_EQ(Fetch("no")->Width(), 100);
  EXPECT_EQ(log.Count("cannot load the image"), 1);
  EXPECT_EQ(Eval<int>("answers"), 3);
}

TEST_F(TextureFromPath, AFailedDownloadOrAGifWithoutFramesIsOnlyLogged) {
  Ask(folder.Path() / "missing");
  Ask(folder.Write("hollow", "GIF89a"));
  StepUntil([this] { return log.Count("hollow") == 1 && log.Count("well-formed") == 1; });
  // Gives a late answer two more frames to turn up before the count is checked.
  Step(2);
  EXPECT_EQ(Eval<int>("answers"), 0);
}

TEST_F(TextureFromPath, AMissingFileIsDownloadedOnceAndKept) {
  for (const std::string& image : {PlainPng(1, 1), std::string(kOnePixelGif)}) {
    const LoopbackServer server([&](const auto&, auto& client) { client.Respond(200, image); });
    // Bytes 1 and 2 are "PN" or "IF", so each image has its own file and the second cannot be
    // served from the first one's.
    const auto file = folder.Path() / image.substr(1, 2);
    for (int i = 0; i < 2; ++i) {
      Ask(file, server.Url());
      StepUntil([this] { return Eval<bool>("texture ~= nil"); });
      EXPECT_EQ(Eval<int>("texture.width"), 1);
      EXPECT_EQ(ReadFile(file), image);
    }
    // The second round was answered from the saved file.
    EXPECT_EQ(server.Requests().size(), 1U);
  }
}

TEST_F(TextureFromPath, AnErrorPageIsNeitherAnsweredNorKept) {
  const LoopbackServer server([](const auto&, auto& client) { client.Respond(404, "gone"); });
  Ask(folder.Path() / "missing", server.Url());
  StepUntil([this] { return log.Count("status 404") == 1; });
  Step(2);
  EXPECT_EQ(Eval<int>("answers"), 0);
  EXPECT_FALSE(FileExists(folder.Path() / "missing"));
}

TEST_F(TextureFromPath, DestroyingTheCacheDropsItsAnswers) {
  // Content that cannot be decoded leaves a log line when the work is done, so the test knows that
  // the answer was dropped and is not merely late.
  Ask(folder.Write("portrait", "damaged, so that its end shows in the log"));
  Run("Engine.Object.DestroyImmediate(KvSpriteManager.Instance())");
  StepUntil([this] { return log.Count("cannot load the image") == 1; });
  Step(2);
  EXPECT_TRUE(Eval<bool>("answers == 0 and KvSpriteManager.Instance() == nil"));
}

}  // namespace
}  // namespace kv

/*
 * Launches the host headless for three frames at 64x32 with a request for a screenshot, then
 * decodes the PNG it leaves in the test's folder and checks size, colour and alpha. A screenshot
 * that cannot be made must end the process with status 2 and a single line of complaint.
 */
#include "engine/assets/image.h"
#include "engine/base/files.h"
#include "support/kvhost.h"

namespace kv {
namespace {

using testing::MatchesRegex;

class Screenshot : public Kvhost {
 protected:
  ProcessResult Take(const std::filesystem::path& to) const {
    return Launch({"--headless", "--frames", "3", "--size", "64x32", "--screenshot", to}).Finish();
  }
  Image Saved() const { return DecodeImage(AsBytes(ReadFile(file))); }

  const std::filesystem::path file = folder.Path() / "frame.png";
};

TEST_F(Screenshot, IsTheLastFrameAndOpaque) {
  // Green comes on only in the third update, so a picture of an earlier frame would give (0, 0,
  // 1). The camera's background has alpha 0, while the saved pixel must have alpha 1.
  Write(kMain, R"(function main()
                    local camera, updates = Engine.SceneObject("Eye"):AddComponent(Engine.Camera), 0
                    return { Update = function()
                      updates = updates + 1
                      camera.backgroundColor = Engine.Color(0, updates == 3 and 1 or 0, 1, 0)
                    end }
                  end)");
  ExpectEnd(Take(file), 0);

  EXPECT_EQ(Saved().width, 64);
  EXPECT_EQ(Saved().height, 32);
  EXPECT_EQ(Saved().GetPixel(63, 31), Color(0, 1, 1, 1));
}

TEST_F(Screenshot, OfAGameThatDrawsNothingIsBlack) {
  Write(kMain, kEmptyMain);
  ExpectEnd(Take(file), 0);
  EXPECT_EQ(Saved().GetPixel(10, 10), Color(0, 0, 0, 1));
}

TEST_F(Screenshot, FailureIsOneLineAndAStatus) {
  Write(kMain, kEmptyMain);
  const ProcessResult noFolder = Take(folder.Path() / "nowhere/frame.png");
  ExpectEnd(noFolder, 2);
  EXPECT_THAT(Complaints(noFolder), MatchesRegex("error: [^\n]+nowhere/frame.png[^\n]+\n"));

  HideGlDrivers();
  const ProcessResult noGl = Take(file);
  ExpectEnd(noGl, 2);
  EXPECT_THAT(Complaints(noGl), MatchesRegex("error: [^\n]+OpenGL[^\n]+\n"));
  EXPECT_FALSE(FileExists(file));
}

}  // namespace
}  // namespace kv

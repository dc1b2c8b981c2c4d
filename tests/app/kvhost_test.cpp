// Runs the real executable, as a user would.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/base/files.h"
#include "support/kvhost.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

// One launch of the program and how it must end. The defaults let a row name just what differs: an
// empty main script, run headless, that ends with status 0. Designated initializers must follow
// the order of these members.
struct Case {
  std::string name;
  std::map<std::string, std::string> files = {{kMain, kEmptyMain}};
  std::vector<std::string> options = {"--headless"};
  int status = 0;
  std::vector<std::string> says = {};
};

// PrintToStringParamName makes the test's name from this text, so the names must be unique and
// hold only letters, digits and underscores. It has to stay in the namespace of Case to be found.
void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

const Case kCases[] = {
    {.name = "SmallestGame",
     .files = {{kMain,
                "function main() print(Engine.Screen.width, Engine.Screen.height) "
                "return {} end"}},
     .options = {"--headless", "--frames", "3"},
     .says = {"1280\t720\n"}},
    {.name = "LastSizeHolds",
     .files = {{kMain,
                "function main() print(Engine.Screen.width, Engine.Screen.height) "
                "return {} end"}},
     .options = {"--headless", "--frames", "1", "--size", "1x1", "--size", "640x360"},
     .says = {"640\t360\n"}},
    {.name = "Help", .options = {"--help"}, .says = {"--frames N"}},
    {.name = "QuitGivesItsCodeAfterTearDown",
     .files = {{kMain, R"(function main() return {
                            Update = function()
                              if Engine.Time.frameCount > 1000 then Engine.Application.Quit(7) end
                            end,
                            OnDestroy = function() print("torn down") end } end)"}},
     .status = 7,
     .says = {"torn down"}},
    {.name = "ErrorInUpdate",
     .files = {{kMain, R"(function main() local n = 0 return { Update = function()
                            n = n + 1 error("failure " .. n) end } end)"}},
     .options = {"--headless", "--frames", "2"},
     .says = {"resources/lua/main.lua:2: failure 1", "failure 2"}},

    {.name = "SyntaxError",
     .files = {{kMain, "function main()\n  return } end"}},
     .status = 1,
     .says = {"resources/lua/main.lua:2:"}},
    {.name = "SyntaxErrorWithFrames",
     .files = {{kMain, "function main()\n  return } end"}},
     .options = {"--headless", "--frames", "2"},
     .status = 1},
    {.name = "SyntaxErrorInModule",
     .files = {{kMain, "require 'lua.broken'"}, {"resources/lua/broken.lua", "\n\nlocal = 1"}},
     .status = 1,
     .says = {"resources/lua/broken.lua:3:"}},
    {.name = "MainReturnsNothing",
     .files = {{kMain, "function main() end"}},
     .status = 1,
     .says = {"lua/main.lua"}},
    {.name = "FailedMainMayStillQuit",
     .files = {{kMain, R"(function main()
                            Script.Timer.After(9, function() Engine.Application.Quit(5) end) end)"}},
     .status = 5},
    {.name = "SceneWithoutHost",
     .files = {{kMain, kEmptyMain}, {"scenes/start.scene", R"({"objects": []})"}},
     .status = 1,
     .says = {"not running"}},

    {.name = "MissingFolder", .files = {}, .status = 2, .says = {"/game: ", "No such file"}},
    {.name = "MissingMainScript", .files = {{"game.json", "{}"}}, .status = 2, .says = {kMain}},
    {.name = "MalformedSettings",
     .files = {{kMain, kEmptyMain}, {"game.json", "{\n"}},
     .status = 2,
     .says = {"game.json"}},
    {.name = "MalformedScene",
     .files = {{kMain, kEmptyMain}, {"scenes/start.scene", "{\"objects\":\n[}"}},
     .status = 2,
     .says = {"scenes/start.scene"}},
    {.name = "UnknownComponent",
     .files = {{kMain, kEmptyMain},
               {"scenes/start.scene",
                R"({"objects": [{"name": "a", "components": [{"type": "Nonesuch"}]}]})"}},
     .status = 2,
     .says = {"scenes/start.scene", "Nonesuch"}},
    {.name = "UnknownOption", .options = {"--headless", "--fast"}, .status = 2, .says = {"--fast"}},
    {.name = "BadFrames", .options = {"--frames", "-1"}, .status = 2, .says = {"--frames"}},
    {.name = "BadSize", .options = {"--size", "640x360p"}, .status = 2, .says = {"--size"}},
    {.name = "NoDisplay", .options = {}, .status = 2, .says = {"no display", "--headless"}},
};

class KvhostRun : public Kvhost, public testing::WithParamInterface<Case> {};

TEST_P(KvhostRun, Ends) {
  const Case& given = GetParam();
  // MissingFolder has an empty map, so nothing is written for it and the launch finds no game
  // folder.
  for (const auto& [file, content] : given.files) Write(file, content);

  const ProcessResult run = Launch(given.options).Finish();

  ExpectEnd(run, given.status, given.says);
  // MatchesRegex must match the whole output, so a run refused with status 2 prints one line that
  // starts with "error: " and nothing before or after it.
  if (given.status == 2) {
    EXPECT_THAT(run.output, MatchesRegex("error: [^\n]+\n"));
  }
}

// The empty first argument leaves out the prefix, so a row runs under a name such as
// KvhostRun.Ends/Help.
INSTANTIATE_TEST_SUITE_P(, KvhostRun, testing::ValuesIn(kCases), testing::PrintToStringParamName());

// The script counts its own updates and tells the sum at tear-down, so a frame lost or added at
// either end of the run shows. The full stop after the number keeps "updates: 1." from being found
// in "updates: 10.".
TEST_F(Kvhost, FramesGiveAsManyUpdatesHoweverLongRegistrationTakes) {
  Write(kMain, R"(function main() local updates = 0 return {
                    Update = function() updates = updates + 1 end,
                    OnDestroy = function() print("updates: " .. updates .. ".") end } end)");
  for (int frames = 1; frames <= 10; ++frames) {
    ExpectEnd(Launch({"--headless", "--frames", std::to_string(frames)}).Finish(), 0,
              {fmt::format("updates: {}.", frames)});
  }
}

// No --frames is given, so the signal alone ends the run, and it must end like a normal quit: with
// status 0 and after OnDestroy.
TEST_F(Kvhost, InterruptRunsTheTearDown) {
  Write(kMain, R"(function main() print("playing")
                    return { OnDestroy = function() print("torn down") end } end)");
  for (const int signal : {SIGINT, SIGTERM}) {
    Process host = Launch({"--headless"});
    // Waits until main is running; a signal sent earlier might arrive before there is anything to
    // tear down.
    host.AwaitOutput("playing");
    host.Signal(signal);
    ExpectEnd(host.Finish(), 0, {"torn down"});
  }
}

// The value is set in OnDestroy, so it lasts only if preferences are saved after the scripts'
// tear-down. The first run reads the default 0, prints "run 1" and stores 1; the second reads that
// 1 and prints "run 2".
TEST_F(Kvhost, PreferencesAreKeptAcrossRunsEvenFromTheTearDown) {
  Write(kMain, R"(local Preferences = Engine.Preferences
                  function main()
                    local run = Preferences.GetInt("runs", 0) + 1
                    print("run " .. run)
                    return { OnDestroy = function() Preferences.SetInt("runs", run) end }
                  end)");
  ExpectEnd(Launch({"--headless", "--frames", "1"}).Finish(), 0, {"run 1"});
  ExpectEnd(Launch({"--headless", "--frames", "1"}).Finish(), 0, {"run 2"});
}

// The share of the pixels in a rectangle that pass a test.
template <class Test>
float ShareOf(const Image& image, int left, int bottom, int width, int height, Test test) {
  // The rectangle must lie inside the image and must not be empty, or the division below would be
  // by zero. Rows count from the bottom. In a strip of 320 by 5, which is 1600 pixels, a share
  // above 0.25 takes more than 400 that pass.
  int passed = 0;
  for (int y = bottom; y < bottom + height; ++y) {
    for (int x = left; x < left + width; ++x) passed += test(image.GetPixel(x, y)) ? 1 : 0;
  }
  return static_cast<float>(passed) / static_cast<float>(width * height);
}

TEST_F(Kvhost, SamplePlaysWithoutErrorsAndShowsItsMeadow) {
  // Packing comes first, because the next step reads the sample's main script from the game folder
  // and writes it back with a watcher added. The watcher wraps the global main; print returns
  // nothing, so "print(...) or true" sets told to true and the line appears once.
  PackSample();
  // Tells when a wall first draws the follow camera in from the sample's distance of 8.
  Write(kMain, ReadFile(GamePath() / kMain) + R"(
    local sampleMain = main
    function main()
      local game, told = sampleMain()
      Script.Timer.Every(0, function()
        if not told and KwCamera.GetCurrentCameraDistance() < 7.5 then told = print("pulled in") or true end
      end)
      return game
    end)");
  const auto file = folder.Path() / "sample.png";
  const ProcessResult run =
      Launch({"--headless", "--frames", "600", "--size", "320x180", "--screenshot", file}).Finish();
  ExpectEnd(run, 0, {"pulled in", "Picked"});
  // The exit status alone would not tell, since a script error during an update still lets the run
  // end with 0.
  EXPECT_THAT(run.output, Not(HasSubstr("error: ")));

  const Image shown = DecodeImage(AsBytes(ReadFile(file)));
  // These are assertions that stop the test, as the rectangles below are fixed for 320 by 180 and
  // would miss their targets, or the image itself, at another size.
  ASSERT_EQ(shown.width, 320);
  ASSERT_EQ(shown.height, 180);
  const Color sky(0.62F, 0.8F, 0.95F, 1);
  const auto isSky = [&](Color c) { return glm::distance(ToVector(c), ToVector(sky)) < 0.02F; };
  const auto isGrass = [](Color c) { return c.g > c.r + 0.1F && c.g > c.b + 0.2F; };
  const auto isCoat = [](Color c) { return c.r > c.g + 0.35F && c.r > c.b + 0.35F; };
  // Rows 175 to 179 are the top five of the picture, and rows 0 to 4 in the next check the bottom
  // five.
  EXPECT_GT(ShareOf(shown, 0, 175, 320, 5, isSky), 0.25F);
  EXPECT_GT(ShareOf(shown, 0, 0, 320, 5, isGrass), 0.5F);
  // The camera looks over the gatherer's head, so its coat is just below the middle.
  EXPECT_GT(ShareOf(shown, 130, 50, 60, 50, isCoat), 0.03F);
}

// The chat box in the upper left corner, its picker below it and the title on the right, at the
// reference size of the sample's canvases.
TEST_F(Kvhost, SampleShowsItsChatWithPicturesAndEmojiAndAVerticalTitle) {
  PackSample();
  const auto file = folder.Path() / "chat.png";
  // After the two seconds of the intro movie.
  const ProcessResult run =
      Launch({"--headless", "--frames", "180", "--screenshot", file}).Finish();
  ExpectEnd(run, 0, {"Welcome"});
  EXPECT_THAT(run.output, Not(HasSubstr("error: ")));

  const Image shown = DecodeImage(AsBytes(ReadFile(file)));
  // The rectangles below turn distances from the top into rows from the bottom by this height: 44
  // to 204 becomes 676 down to 516, hence a bottom of 516 and a height of 160.
  ASSERT_EQ(shown.height, 720);
  // No pixel can pass two of these tests: gold needs a green between 0.6 and 0.85, the heart one
  // below 0.3 and white one above 0.9.
  const auto isGold = [](Color c) { return c.r > 0.9F && c.g > 0.6F && c.g < 0.85F && c.b < 0.3F; };
  const auto isHeart = [](Color c) { return c.r > 0.8F && c.g < 0.3F && c.b < 0.4F; };
  const auto isWhite = [](Color c) { return c.r > 0.9F && c.g > 0.9F && c.b > 0.9F; };
  // The box spans 44 to 204 units from the top; its first line holds the coin and the heart.
  EXPECT_GT(ShareOf(shown, 20, 516, 560, 160, isGold), 0.002F);
  EXPECT_GT(ShareOf(shown, 20, 516, 560, 160, isHeart), 0.002F);
  EXPECT_GT(ShareOf(shown, 20, 516, 560, 160, isWhite), 0.02F);
  // Five emoji of 36 in the picker, among them the heart.
  EXPECT_GT(ShareOf(shown, 20, 458, 228, 52, isHeart), 0.03F);
  // An emoji of 36 by 36 covers 1296 of the picker's 11856 pixels, about 0.11, so 0.03 asks for
  // roughly a quarter of one emoji's square.
  EXPECT_GT(ShareOf(shown, 20, 458, 228, 52, isGold), 0.03F);

  // The title's four glyphs run down the right edge, each from pale gold to orange.
  const auto greenOfInk = [&](int bottom, int height) {
    // Averages the green of the title's ink alone. Red above 0.95 with blue below 0.75 takes in
    // pale gold as well as orange but leaves out white.
    float green = 0;
    int count = 0;
    for (int y = bottom; y < bottom + height; ++y) {
      for (int x = 1200; x < 1270; ++x) {
        const Color c = shown.GetPixel(x, y);
        if (c.r > 0.95F && c.b < 0.75F) green += c.g, ++count;
      }
    }
    // Ten pixels or fewer count as no ink and give 0, which the checks below cannot pass.
    return count > 10 ? green / static_cast<float>(count) : 0;
  };
  // The first glyph stands from 535 down to 495, the last from 415 down to 375.
  for (const int glyphBottom : {495, 375}) {
    // A glyph is 40 rows high, so for the first one the upper band is rows 521 to 532 and the
    // lower one 497 to 508. Testing the first and the last glyph shows that each has the whole
    // change of colour, not a part of one spread over the title.
    const float top = greenOfInk(glyphBottom + 26, 12);
    const float bottom = greenOfInk(glyphBottom + 2, 12);
    EXPECT_GT(top, bottom + 0.15F) << glyphBottom;
    // Needed beside the comparison, which a lower band without ink would pass with its 0.
    EXPECT_GT(bottom, 0.4F) << glyphBottom;
  }
}

}  // namespace
}  // namespace kv

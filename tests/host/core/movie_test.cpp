// The intro movie and movies into render textures, as the scripts play them.
#include "engine/audio/sound_device.h"
#include "engine/base/preferences.h"
#include "engine/base/workers.h"
#include "engine/device/input.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/scene_object.h"
#include "host/core/kv_game_main.h"
#include "support/game.h"
#include "support/movie_files.h"
#include "support/sound_files.h"

namespace kv {
namespace {

constexpr Vector2 kMiddle{640, 360};

// Scripts see the start canvas as `canvas`; `ended` counts the completions.
class Intro : public Game {
 protected:
  void SetUp() override {
    // Half a second at 30 frames a second makes 15 pictures, short enough to play to the end
    // within a test.
    movie::Make(folder.Path() / "package/movies/intro.mp4", {"--fps", "30", "--seconds", "0.5"});
    Prelude();
  }
  // Again after a restart, which starts a new script state.
  void Prelude() {
    Run(R"(
      host, canvas, ended = KvGameMain.GetInstance(), Engine.SceneObject.Find("bg_cavas"), 0
      function finish() ended = ended + 1 end
      function shown(path) return canvas.transform:Find(path).sceneObject.activeSelf end
      function player() return canvas:GetComponent(Engine.VideoPlayer) end)");
  }

  // As a game plays headless: each frame begins once the workers are done.
  static void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // Work left to the workers is finished before the frame, so the tests can count frames
      // without depending on the speed of the machine.
      Workers::WaitUntilIdle();
      Step();
    }
  }
  static void Click() {
    // Press and release fall into separate frames, so a click takes two.
    Input::QueueTouch(0, TouchPhase::Began, kMiddle);
    Frame();
    Input::QueueTouch(0, TouchPhase::Ended, kMiddle);
    Frame();
  }

  void PlayIntro(bool canPass, bool loop = false) {
    // The two gaps take loop and canPass, which fmt writes as true and false, just as Lua spells
    // them. The last argument chooses the aspect ratio.
    Run(fmt::format(R"(host:PlayMovie(canvas, "movies/intro.mp4", {}, {}, finish, 3))", loop,
                    canPass));
    Frame(3);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(Eval<bool>("player().isPlaying"));
  }
};

TEST_F(Intro, OnAFreshInstallTheFirstClickShowsTheHintAndTheSecondSkips) {
  PlayIntro(true);
  EXPECT_TRUE(Eval<bool>("shown('Panel/start_movie') and not shown('Panel/LabPass')"));
  // The preference must be absent until the first click, which is what writes it.
  EXPECT_FALSE(Preferences::HasKey("clickPass"));

  Click();
  EXPECT_TRUE(Eval<bool>("shown('Panel/LabPass') and player().isPlaying"));
  EXPECT_EQ(Preferences::GetInt("clickPass"), 1);
  EXPECT_EQ(Eval<int>("ended"), 0);

  Click();
  EXPECT_TRUE(Eval<bool>("not shown('Panel/LabPass') and not shown('Panel/start_movie')"));
  EXPECT_TRUE(Eval<bool>("not player().isPlaying and player().targetTexture == nil"));
  EXPECT_EQ(Eval<int>("ended"), 1);
  // Much longer than the movie, to show that a skipped intro does not complete again at its
  // natural end.
  Frame(60);
  EXPECT_EQ(Eval<int>("ended"), 1);
  EXPECT_EQ(Preferences::GetInt("clickPass"), 1);
}

TEST_F(Intro, OnceClickPassIsStoredTheFirstClickSkips) {
  Preferences::SetInt("clickPass", 1);
  PlayIntro(true);
  Click();
  EXPECT_TRUE(Eval<bool>("not shown('Panel/LabPass') and not shown('Panel/start_movie')"));
  EXPECT_EQ(Eval<int>("ended"), 1);
}

TEST_F(Intro, AfterARestartTheFirstClickSkips) {
  PlayIntro(true);
  Click();
  EXPECT_TRUE(Eval<bool>("shown('Panel/LabPass') and player().isPlaying"));
  EXPECT_EQ(Preferences::GetInt("clickPass"), 1);

  // The stored preference outlives the script state and the scene, so the hint stays hidden and
  // one click is enough. Prelude sets ended back to 0, which makes the 1 below count this second
  // intro alone.
  Restart();
  Prelude();
  PlayIntro(true);
  EXPECT_FALSE(Eval<bool>("shown('Panel/LabPass')"));
  Click();
  EXPECT_TRUE(Eval<bool>("not shown('Panel/LabPass') and not shown('Panel/start_movie')"));
  EXPECT_FALSE(Eval<bool>("player().isPlaying"));
  EXPECT_EQ(Eval<int>("ended"), 1);
}

TEST_F(Intro, WithoutSkippingItPlaysToItsEndAndLeavesTheSurfaceShown) {
  PlayIntro(false);
  // With skipping off, the click neither shows the hint nor stores the preference.
  Click();
  EXPECT_FALSE(Eval<bool>("shown('Panel/LabPass')"));
  EXPECT_FALSE(Preferences::HasKey("clickPass"));
  Frame(40);
  EXPECT_EQ(Eval<int>("ended"), 1);
  EXPECT_TRUE(Eval<bool>("shown('Panel/start_movie') and not player().isPlaying"));
  // The texture has gone back to the pool, and no longer shows.
  EXPECT_TRUE(Eval<bool>(
      "canvas.transform:Find('Panel/start_movie').sceneObject:GetComponent(Engine.UI.RawImage)"
      ".texture == nil and player().targetTexture == nil"));
  Frame(40);
  EXPECT_EQ(Eval<int>("ended"), 1);
}

TEST_F(Intro, ALoopingIntroPlaysOnce) {
  // The loop flag has no lasting effect on the intro: it completes and stops, where a looping
  // movie in a render texture goes on.
  PlayIntro(false, /*loop=*/true);
  Frame(100);
  EXPECT_EQ(Eval<int>("ended"), 1);
  EXPECT_FALSE(Eval<bool>("player().isPlaying"));
}

TEST_F(Intro, PlayingAgainReplacesTheEarlierCompletion) {
  // Its completion sets a variable of its own, so the test can tell which of the two functions
  // ran.
  Run(R"(host:PlayMovie(canvas, "movies/intro.mp4", false, false, function() first = true end, 3))");
  Frame(10);
  PlayIntro(false);
  Frame(60);
  EXPECT_EQ(Eval<int>("ended"), 1);
  EXPECT_FALSE(Eval<bool>("first == true"));
  // The earlier intro's texture went back to the pool, where the second took it again.
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
}

TEST_F(Intro, WithoutAnEventSystemOneIsMadeForTheClick) {
  // Without an event system the click would reach nothing, so PlayMovie has to make one before the
  // first touch.
  SceneObject::Find("EventSystem")->DestroyImmediate();
  PlayIntro(true);
  EXPECT_TRUE(SceneObject::Find("tempEventSys"));
  Click();
  EXPECT_TRUE(Eval<bool>("shown('Panel/LabPass')"));
}

TEST_F(Intro, AMovieThatCannotBeReadIsLoggedAndNeverEnds) {
  // The completion is not called on failure, so a script that waits for it alone would wait
  // forever. The surface stays shown too.
  Run(R"(host:PlayMovie(canvas, "movies/none.mp4", false, true, finish, 3))");
  Frame(30);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("package/movies/none.mp4")));
  EXPECT_EQ(Eval<int>("ended"), 0);
  EXPECT_TRUE(Eval<bool>("shown('Panel/start_movie')"));
}

TEST_F(Intro, AnUnknownAspectRatioIsRefused) {
  // The number is checked when the script calls, so the refusal arrives as a script error there
  // and not in a later frame.
  EXPECT_THAT(ErrorOf(R"(host:PlayMovie(canvas, "movies/intro.mp4", false, true, finish, 6))"),
              HasSubstr("no video aspect ratio"));
}

TEST_F(Intro, TheOldPlayMovieOnlyPretends) {
  // The old call logs the path and completes after about a second, between 0.9 and 1.1 here,
  // without adding a player to the canvas.
  KvGameMain::GetInstance()->playMovie(*SceneObject::Find("bg_cavas"), "movies/intro.mp4", false,
                                       true, [this] { Run("finish()"); });
  EXPECT_THAT(log.Lines(), Contains(" moviePath is movies/intro.mp4"));
  Advance(0.9s);
  EXPECT_EQ(Eval<int>("ended"), 0);
  Advance(0.2s);
  EXPECT_EQ(Eval<int>("ended"), 1);
  EXPECT_FALSE(Eval<bool>("player() ~= nil"));
}

class MovieIntoTexture : public Intro {
 protected:
  void PlayInto(bool loop) {
    // This object stays in the global screen, so a test can play on it a second time.
    Run(fmt::format(R"(
      screen = Engine.SceneObject("screen")
      host:PlayMovieRenderTexture(screen, "movies/intro.mp4", {}, finish, 3))",
                    loop));
    Frame(3);
    ASSERT_TRUE(Eval<bool>("screen:GetComponent(Engine.VideoPlayer).isPlaying"));
  }
};

TEST_F(MovieIntoTexture, ALoopingOneNeverEnds) {
  PlayInto(true);
  Frame(100);
  EXPECT_EQ(Eval<int>("ended"), 0);
  EXPECT_TRUE(Eval<bool>("screen:GetComponent(Engine.VideoPlayer).isPlaying"));
  // A looping movie gets a texture as wide as the screen, while one that ends gets the fixed width
  // of 1920 checked further down.
  EXPECT_TRUE(
      Eval<bool>("screen:GetComponent(Engine.UI.RawImage).texture.width == Engine.Screen.width"));
}

TEST_F(MovieIntoTexture, ALoopingOneKeepsItsSoundInEveryRound) {
  // A listener has to be in the scene for the movie's sound to be captured.
  Run("Engine.SceneObject('ear'):AddComponent(Engine.AudioListener)");
  PlayInto(true);
  Frame(45);  // well into the third round of half a second
  // Capturing begins after the movie has already looped, so the first round cannot hide a later
  // loss of sound.
  SoundDevice::SetCapturing(true);
  Frame(60);
  const std::vector<float> heard = sound::Left(SoundDevice::TakeCaptured());
  SoundDevice::SetCapturing(false);
  // Each tenth of a second holds the tone, across two loop points.
  const std::size_t tenth = sound::kRate / 10;
  ASSERT_GE(heard.size(), 9 * tenth);
  // Whole tenths are measured and a shorter rest at the end is left out. Silence at a loop point
  // would pull the level of its tenth down.
  for (std::size_t at = 0; at + tenth <= heard.size(); at += tenth) {
    EXPECT_GT(sound::Rms(std::span(heard).subspan(at, tenth)), 0.2) << "at sample " << at;
  }
}

TEST_F(MovieIntoTexture, AnotherEndsOnceAndKeepsItsTexture) {
  PlayInto(false);
  Frame(100);
  EXPECT_EQ(Eval<int>("ended"), 1);
  // Unlike the intro, the image keeps its texture after the end, so the last picture can stay in
  // view.
  EXPECT_TRUE(Eval<bool>(R"(screen:GetComponent(Engine.UI.RawImage).texture.width == 1920
                            and not screen:GetComponent(Engine.VideoPlayer).isPlaying)"));
}

TEST_F(MovieIntoTexture, PlayingAgainReleasesTheFirstTextureAndItsCompletion) {
  PlayInto(false);
  // Starts while the first movie still plays. The first completion must then never come, and the
  // single temporary texture left is the second movie's.
  Run(R"(host:PlayMovieRenderTexture(screen, "movies/intro.mp4", false, function() second = true end, 3))");
  Frame(100);
  EXPECT_EQ(Eval<int>("ended"), 0);
  EXPECT_TRUE(Eval<bool>("second == true"));
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
}

}  // namespace
}  // namespace kv

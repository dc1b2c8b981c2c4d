/*
 * Plays generated movies, whose pictures carry their own number, and checks which numbers appear,
 * for how long, and how playing ends. The fixture joins a player, an audio source and a render
 * texture, and counts the player's callbacks. Play starts the preparation, and the
 * prepareCompleted handler then starts picture and sound together. PlayFor runs frames and
 * collects the numbers read from the texture; Distinct and Upto turn them into sequences to
 * compare. Broken files, unusable addresses, looping and the placing of the picture are covered
 * too.
 */
#include "engine/video/video_player.h"

#include <fstream>
#include <iterator>

#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_device.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/workers.h"
#include "engine/graphics/gpu.h"
#include "engine/scene/scene_object.h"
#include "engine/video/movie_library.h"
#include "support/engine.h"
#include "support/movie_files.h"
#include "support/pixels.h"
#include "support/sound_files.h"

namespace kv {
namespace {

using testing::AllOf;
using testing::StartsWith;

// How often the media libraries are mapped into this process.
int LibavMappings() {
  // Works on Linux only. One library can appear several times, for its separate segments, so
  // callers just tell zero from more.
  const std::string maps = ReadFile("/proc/self/maps");
  int count = 0;
  for (std::size_t at = maps.find("libavcodec"); at != std::string::npos;
       at = maps.find("libavcodec", at + 1))
    ++count;
  return count;
}

class Movies : public Engine {
 protected:
  Movies() {
    SceneObject& screen = SceneObject::Create("screen");
    player = &screen.AddComponent<VideoPlayer>();
    audio = &screen.AddComponent<AudioSource>();
    screen.AddComponent<AudioListener>();
    target = MakeCounted<RenderTexture>(160, 90, 0);
    player->targetTexture = target;
    player->aspectRatio = VideoAspectRatio::Stretch;
    player->SetControlledAudioTrackCount(1);
    player->SetTargetAudioSource(0, audio.Get());
    player->loopPointReached += [this](VideoPlayer&) { ++ends; };
    // Runs once the movie is ready. The sound source is started here as well, since the player
    // doesn't do that for it.
    player->prepareCompleted += [this](VideoPlayer& prepared) {
      ++prepares;
      prepared.Play();
      audio->Play();
    };
    player->errorReceived += [this](VideoPlayer&, const std::string& cause) { errors += cause; };
  }

  std::filesystem::path MakeMovie(const std::vector<std::string>& options = {}) {
    // The name is the same each time, so a second movie in one test replaces the first.
    return movie::Make(folder.Path() / "movie.mp4", options);
  }

  // As a game plays headless: each frame begins once the workers are done.
  static void Frame() {
    Workers::WaitUntilIdle();
    Step();
  }

  // Plays for that many frames, and gives the number shown in each frame after the first.
  std::vector<int> PlayFor(int frames) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
      Frame();
      // A frame number below zero means that no picture has come yet, and the texture holds no
      // number to read.
      if (player->Frame() >= 0) shown.push_back(movie::NumberIn(Gpu::ReadPixels(target.Get())));
    }
    return shown;
  }

  Handle<VideoPlayer> player;
  Handle<AudioSource> audio;
  Handle<RenderTexture> target;
  int ends = 0;
  int prepares = 0;
  std::string errors;
};

// Each number once, in order, however often it was shown.
std::vector<int> Distinct(const std::vector<int>& shown) {
  std::vector<int> distinct;
  for (const int number : shown) {
    // Only neighbours are compared, so 0 0 1 1 0 becomes 0 1 0, and a movie that starts over stays
    // visible as such.
    if (distinct.empty() || distinct.back() != number) distinct.push_back(number);
  }
  return distinct;
}

std::vector<int> Upto(int count) {
  std::vector<int> numbers(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) numbers[static_cast<std::size_t>(i)] = i;
  return numbers;
}

TEST_F(Movies, ARealMovieShowsEveryPictureForItsTimeAndEndsOnce) {
  player->SetUrl(MakeMovie({"--fps", "30", "--seconds", "1"}).string());
  // Setting the url must not load the media libraries; that waits until the movie is to be played.
  EXPECT_EQ(LibavMappings(), 0);
  player->Play();
  // 30 pictures take 60 frames, and the other 15 leave time to prepare and to reach the end.
  const std::vector<int> shown = PlayFor(75);
  EXPECT_EQ(Distinct(shown), Upto(30));
  // Two frames of 1/60 s for each picture, the first as soon as it plays.
  EXPECT_EQ(std::ranges::count(shown, 0), 2);
  EXPECT_EQ(std::ranges::count(shown, 17), 2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(prepares, 1);
  EXPECT_FALSE(player->IsPlaying());
  // The last picture stays after the end.
  EXPECT_EQ(player->Frame(), 29);
  EXPECT_EQ(player->FrameCount(), 30);
  EXPECT_EQ(player->FrameRate(), 30);
  EXPECT_EQ(player->Width(), 160);
  EXPECT_TRUE(MovieLibrary::IsLoaded());
  EXPECT_GT(LibavMappings(), 0);

  // Played again, it starts afresh.
  player->Play();
  EXPECT_EQ(Distinct(PlayFor(75)), Upto(30));
  EXPECT_EQ(ends, 2);
}

TEST_F(Movies, ALoopingMovieStartsOverAtEachEnd) {
  player->isLooping = true;
  player->SetUrl(MakeMovie({"--fps", "20", "--seconds", "0.5"}).string());
  player->Play();
  // Ten pictures at 20 a second last three frames each, so a round takes 30 frames. Three rounds
  // and 20 more frames reach well into the fourth.
  const std::vector<int> shown = PlayFor(3 * 30 + 20);
  const std::vector<int> distinct = Distinct(shown);
  ASSERT_GE(distinct.size(), 31U);
  // Three times 0 to 9 and the 0 of the fourth round, with nothing skipped or repeated at the
  // seams.
  EXPECT_EQ(std::vector(distinct.begin(), distinct.begin() + 31), [] {
    std::vector<int> three = Upto(10);
    for (int round = 0; round < 2; ++round)
      three.insert(three.end(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    three.push_back(0);
    return three;
  }());
  // The callback comes at the end of each round, though playing goes on.
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(player->IsPlaying());
}

TEST_F(Movies, ItsSoundReachesTheAudioSourceWhileAListenerIsEnabled) {
  player->SetUrl(MakeMovie({"--fps", "30", "--seconds", "1", "--tone", "600"}).string());
  player->Play();
  // Capturing starts only once the movie plays, so that silence during preparation doesn't lower
  // the measured level.
  StepUntil([&] { return player->IsPlaying(); });
  SoundDevice::SetCapturing(true);
  PlayFor(30);
  const std::vector<float> heard = sound::Left(SoundDevice::TakeCaptured());
  // The tone's amplitude is a half; the encoding keeps it close.
  EXPECT_NEAR(sound::Rms(heard), 0.5 / std::sqrt(2), 0.05);
  EXPECT_NEAR(sound::Frequency(heard), 600, 10);

  SceneObject::Find("screen")->GetComponent<AudioListener>()->SetEnabled(false);
  // Lets sound already on its way run out, and the next line throws it away. Only 45 of the
  // movie's 60 frames have passed after the last PlayFor, so the silence isn't due to its end.
  PlayFor(5);
  SoundDevice::TakeCaptured();
  PlayFor(10);
  EXPECT_LT(sound::Rms(sound::Left(SoundDevice::TakeCaptured())), 1e-3);
}

TEST_F(Movies, AMovieCutShortPlaysWhatItHoldsAndEndsOnce) {
  const auto file = MakeMovie({"--fps", "30", "--seconds", "1"});
  movie::CutShort(file, 0.5);
  player->SetUrl(file.string());
  player->Play();
  const std::vector<int> distinct = Distinct(PlayFor(75));
  ASSERT_FALSE(distinct.empty());
  EXPECT_GT(distinct.size(), 5U);
  EXPECT_LT(distinct.size(), 30U);
  // What plays is the beginning of the movie without gaps, however many pictures were left.
  EXPECT_EQ(distinct, Upto(static_cast<int>(distinct.size())));
  EXPECT_EQ(ends, 1);
  // Exactly one line is logged for the whole movie, and it names the file.
  EXPECT_THAT(log.Lines(), ElementsAre(AllOf(StartsWith("video: " + file.string()),
                                             HasSubstr("what can be read plays"))));
}

TEST_F(Movies, ADamagedMoviePlaysOnAndEndsOnce) {
  const auto file = MakeMovie({"--fps", "30", "--seconds", "1"});
  movie::Damage(file, 0.4, 0.2);
  player->SetUrl(file.string());
  player->Play();
  // Some pictures may be missing here, so just the first and the last are looked for.
  const std::vector<int> shown = PlayFor(90);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->IsPlaying());
  // The pictures after the damage still come, in order.
  EXPECT_EQ(shown.back(), 29);
  EXPECT_THAT(shown, Contains(0));
}

struct Unreadable {
  const char* name;
  const char* url;      // "@" stands for the scratch folder
  const char* content;  // of the file at the url; none for no file
  const char* cause;
};

// The test framework finds this by argument type, and PrintToStringParamName builds the test's
// name from it. Names must therefore be unique and made of letters and digits.
void PrintTo(const Unreadable& movie, std::ostream* out) { *out << movie.name; }

class UnreadableMovies : public Movies, public testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableMovies, AreLoggedWithTheirPathAndCauseAndNeverEnd) {
  std::string url = GetParam().url;
  if (url.starts_with('@')) url = (folder.Path() / url.substr(1)).string();
  // Null content writes no file, while an empty string writes an empty one; the two cases fail for
  // different causes. The + 1 skips the "@".
  if (GetParam().content) folder.Write(GetParam().url + 1, GetParam().content);
  player->SetUrl(url);
  player->Play();
  PlayFor(20);
  // One error in all, although 20 frames were run: a movie that failed isn't tried again in each
  // frame.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr(url), HasSubstr(GetParam().cause))));
  EXPECT_THAT(errors, HasSubstr(GetParam().cause));
  EXPECT_EQ(prepares, 0);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(player->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    , UnreadableMovies,
    testing::Values(
        Unreadable{"Missing", "@none.mp4", nullptr, "No such file"},
        Unreadable{"NotAMovie", "@notes.mp4", "these are notes, not pictures", "Invalid data"},
        Unreadable{"Empty", "@empty.mp4", "", "Invalid data"},
        Unreadable{"OnAServer", "http://127.0.0.1:9/movie.mp4", nullptr, "only local files"}),
    testing::PrintToStringParamName());

TEST_F(Movies, AnAddressOfALocalFileIsPlayed) {
  player->SetUrl("file://" + MakeMovie({"--fps", "30", "--seconds", "0.2"}).string());
  player->Play();
  // Six pictures need 12 frames, so 20 are enough to reach the end.
  PlayFor(20);
  EXPECT_EQ(ends, 1);
}

TEST_F(Movies, PlayOnAwakePlaysFromTheFrameAfterTheUrlIsSet) {
  player->playOnAwake = true;
  player->SetUrl(MakeMovie({"--fps", "30", "--seconds", "0.2"}).string());
  // Setting the url doesn't start the movie within the same call, even with playOnAwake.
  EXPECT_FALSE(player->IsPlaying());
  PlayFor(20);
  EXPECT_EQ(ends, 1);
  PlayFor(20);
  EXPECT_EQ(ends, 1);  // not again, until the url is set again
}

struct Placing {
  VideoAspectRatio mode;
  Rect expected;  // of a 160 x 90 picture in a 100 x 100 target
};

TEST(PlacePicture, FollowsTheAspectMode) {
  // Fitting the height scales by 100 / 90: the width becomes 177.78 and x = (100 - 177.78) / 2 =
  // -38.89. Fitting the width scales by 100 / 160: the height becomes 56.25 and y = 21.875. The
  // picture is wider than the target, so fitting inside goes by width and fitting outside by
  // height.
  const Placing cases[] = {
      {VideoAspectRatio::NoScaling, {-30, 5, 160, 90}},
      {VideoAspectRatio::FitVertically, {-38.8889F, 0, 177.7778F, 100}},
      {VideoAspectRatio::FitHorizontally, {0, 21.875F, 100, 56.25F}},
      {VideoAspectRatio::FitInside, {0, 21.875F, 100, 56.25F}},
      {VideoAspectRatio::FitOutside, {-38.8889F, 0, 177.7778F, 100}},
      {VideoAspectRatio::Stretch, {0, 0, 100, 100}},
  };
  for (const Placing& placing : cases) {
    const Rect placed = PlacePicture({160, 90}, {100, 100}, placing.mode);
    const Rect& expected = placing.expected;
    EXPECT_NEAR(placed.x, expected.x, 1e-3) << static_cast<int>(placing.mode);
    EXPECT_NEAR(placed.y, expected.y, 1e-3) << static_cast<int>(placing.mode);
    EXPECT_NEAR(placed.width, expected.width, 1e-3) << static_cast<int>(placing.mode);
    EXPECT_NEAR(placed.height, expected.height, 1e-3) << static_cast<int>(placing.mode);
  }
}

TEST_F(Movies, FittingInsideLeavesBlackBarsAndShowsTheWholeNumber) {
  target = MakeCounted<RenderTexture>(100, 100, 0);
  // The player still holds the fixture's texture, so it has to be given the new one.
  player->targetTexture = target;
  player->aspectRatio = VideoAspectRatio::FitInside;
  player->SetUrl(MakeMovie({"--fps", "30", "--seconds", "0.2"}).string());
  player->Play();
  StepUntil([&] { return player->Frame() >= 3; });
  const Image shown = Gpu::ReadPixels(target.Get());
  // The picture covers y 21.875 to 78.125, so rows 10 and 90 are in the bars.
  EXPECT_THAT(shown.GetPixel(50, 10), IsColor(kBlack));
  EXPECT_THAT(shown.GetPixel(50, 90), IsColor(kBlack));
  // The number is looked for only within the picture's own rectangle, as the bars aren't part of
  // it.
  EXPECT_EQ(movie::NumberIn(shown, {0, 21.875F, 100, 56.25F}), player->Frame());
}

TEST_F(Movies, TooManyAudioTracksAreRefused) {
  EXPECT_THROW(player->SetControlledAudioTrackCount(2), Error);
  // The refused call leaves the count that the fixture had set.
  EXPECT_EQ(player->ControlledAudioTrackCount(), 1);
}

}  // namespace
}  // namespace kv

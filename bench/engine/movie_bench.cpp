// A game that plays no movie never loads the media libraries, which would add tens of milliseconds
// to every start; the first movie loads them, through the movie module.
#include <link.h>

#include <chrono>
#include <string_view>

#include "bench/support/figure.h"
#include "bench/support/game.h"
#include "engine/base/error.h"
#include "engine/base/workers.h"
#include "engine/scene/scene_object.h"
#include "engine/video/video_player.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace kv::bench {
namespace {

constexpr int kFrames = 120;

// The shared objects of the media libraries that are loaded into this process.
int MediaLibrariesLoaded() {
  int count = 0;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        const std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        if (name.find("/libav") != name.npos || name.find("/libsw") != name.npos)
          ++*static_cast<int*>(data);
        return 0;
      },
      &count);
  return count;
}

const Figure kFigure("video/first-movie", [](Report& report) {
  const Game game;
  game.Compile(R"(
    Engine.SceneObject("idle"):AddComponent(Engine.AudioSource):Play()
  )")();
  for (int i = 0; i < kFrames; ++i) Game::Step();
  report.AtMost("media libraries loaded by a game that plays no movie", MediaLibrariesLoaded(), 0);

  const TempFolder folder;
  const std::string movie = (folder.Path() / "movie.mp4").string();
  const ProcessResult made = Process({KV_MOVIE_PATH, movie, "--seconds", "0.2"}).Finish();
  if (made.status != 0)
    throw Error(ErrorKind::InvalidOperation, "kvmovie failed:\n{}", made.output);

  VideoPlayer& player = SceneObject::Create("screen").AddComponent<VideoPlayer>();
  player.playOnAwake = false;
  player.SetUrl(movie);
  const auto start = std::chrono::steady_clock::now();
  player.Prepare();
  while (!player.IsPrepared()) {
    Workers::WaitUntilIdle();
    Game::Step();
  }
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - start;
  // So that the first figure cannot pass for want of a way to see the libraries.
  if (MediaLibrariesLoaded() == 0)
    throw Error(ErrorKind::InvalidOperation, "the media libraries were not seen after a movie");
  report.Show("the first movie's first picture, the module's loading included", waited.count());
});

}  // namespace
}  // namespace kv::bench

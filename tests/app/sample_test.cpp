// The sample from its intro to its end, played as a player would, across a restart.
#include "app/sample_player.h"
#include "engine/base/application.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

// The sample offers no way to quit: a player closes the window, or presses Ctrl-C without one,
// and kvhost then tears the game down and ends with status 0, as no script asked for another.
TEST_F(SamplePlayer, PlaysFromItsIntroToItsEndAndAgainAfterARestart) {
  Start(640, 360);
  PlayARound();
  RestartAsTheGameDoes();
  PlayARound();

  FrameLoop::ShutDown();
  EXPECT_EQ(log.Count("The day ends with"), 2);
  EXPECT_EQ(Application::ExitCode(), std::nullopt);
}

}  // namespace
}  // namespace kv

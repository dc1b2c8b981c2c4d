/*
 * Checks that Workers runs a job off the main thread and its finish on it, and what becomes of
 * both when the job throws, the engine shuts down or the program exits.
 */
#include "engine/base/workers.h"

#include <atomic>
#include <cstdlib>
#include <memory>

#include "engine/base/error.h"
#include "engine/base/main_thread.h"
#include "engine/scene/frame_loop.h"
#include "support/engine.h"

namespace kv {
namespace {

using WorkerPool = Engine;

TEST_F(WorkerPool, WorksElsewhereAndFinishesHereEvenAfterAFailure) {
  bool workedHere = true;
  bool finishedHere = false;
  bool droppedHere = false;
  // The deleter notes on which thread the last copy goes, and it runs even for a null pointer. The
  // token is moved into the job, so the job itself has to be destroyed on the main thread.
  std::shared_ptr<void> token(nullptr, [&](void*) { droppedHere = MainThread::IsCurrent(); });
  Workers::Run(
      [&, token = std::move(token)] {
        workedHere = MainThread::IsCurrent();
        throw Error(ErrorKind::Io, "the disk is gone");
      },
      [&] { finishedHere = MainThread::IsCurrent(); });
  StepUntil([&] { return finishedHere; });
  EXPECT_FALSE(workedHere);
  EXPECT_TRUE(droppedHere);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("the disk is gone")));
}

TEST_F(WorkerPool, ShuttingDownAwaitsRunningJobsAndDropsEveryFinish) {
  std::atomic<int> begun = 0;
  std::atomic<int> ended = 0;
  auto token = std::make_shared<int>();
  for (int i = 0; i < 100; ++i) {
    const auto work = [&, token] {
      ++begun;
      begun.notify_one();
      // Filling four megabytes keeps a job busy for a while, so that the shut-down can meet
      // running ones.
      ended += !std::string(1 << 22, 'x').empty();
    };
    Workers::Run(work, [token] { ADD_FAILURE() << "finished after the shut-down"; });
  }
  // Returns once at least one job has begun.
  begun.wait(0);
  FrameLoop::ShutDown();
  // Jobs that had begun have also ended. A token count of 1 shows that the queued jobs and their
  // finishes have been destroyed as well.
  EXPECT_EQ(ended, begun);
  EXPECT_EQ(token.use_count(), 1);

  bool finished = false;
  // After a shut-down the pool must take new jobs again.
  Workers::Run([] {}, [&] { finished = true; });
  StepUntil([&] { return finished; });
}

TEST(WorkerPoolDeathTest, LetsTheProgramEndWithoutAShutDown) {
  const auto leaveInAHurry = [] {
    for (int i = 0; i < 100; ++i) Workers::Run([] {}, [] {});
    // The exit destroys static objects while jobs may still be waiting or running, and this must
    // neither hang nor change the exit code.
    std::exit(7);
  };
  EXPECT_EXIT(leaveInAHurry(), testing::ExitedWithCode(7), "");
}

}  // namespace
}  // namespace kv

/*
 * Posts tasks from another thread and checks that RunPosted runs them in order on the main thread,
 * even after one throws.
 */
#include "engine/base/main_thread.h"

#include <thread>

#include "support/engine.h"

namespace kv {
namespace {

using PostedTasks = Engine;

TEST_F(PostedTasks, RunInOrderOnTheMainThreadAndLaterOnesWait) {
  std::string ran;
  std::jthread([&] {
    EXPECT_FALSE(MainThread::IsCurrent());
    MainThread::Post([&] {
      ran += MainThread::IsCurrent() ? 'a' : '?';
      // Posted while RunPosted is at work, so it waits for the next call and c comes after b.
      MainThread::Post([&] { ran += 'c'; });
      throw std::runtime_error("broken task");
    });
    MainThread::Post([&] { ran += 'b'; });
  }).join();

  MainThread::RunPosted();
  EXPECT_EQ(ran, "ab");
  MainThread::RunPosted();
  EXPECT_EQ(ran, "abc");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken task")));
}

}  // namespace
}  // namespace kv

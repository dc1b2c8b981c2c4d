/*
 * Post queues a task under the mutex and wakes Run, which takes the tasks in order on one thread
 * and runs each with the mutex released, so a task may itself call Post.
 */
#include "engine/device/android/task_thread.h"

#include <utility>

#include "engine/base/guarded.h"

namespace kv {

TaskThread::~TaskThread() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void TaskThread::Post(std::function<void()> task) {
  {
    const std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void TaskThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
    if (tasks_.empty()) return;
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    lock.unlock();
    Guarded(task);
    // Frees what the task captured while the mutex is still released, so a destructor among the
    // captures may call Post without deadlock.
    task = nullptr;
    lock.lock();
  }
}

}  // namespace kv

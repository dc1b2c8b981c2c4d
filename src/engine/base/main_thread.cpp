#include "engine/base/main_thread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/base/guarded.h"

namespace kv {
namespace {

constinit thread_local bool isMainThread = false;

// Runs before the constructors of static objects, which may already ask.
[[gnu::constructor(101)]] void MarkMainThread() { isMainThread = true; }

struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> tasks;
};

// Never destroyed: a worker may still post while the program ends.
Queue& TheQueue() {
  static Queue& queue = *new Queue;
  return queue;
}

std::vector<std::function<void()>> TakeTasks() {
  const std::lock_guard lock(TheQueue().mutex);
  return std::exchange(TheQueue().tasks, {});
}

}  // namespace

bool MainThread::IsCurrent() { return isMainThread; }

void MainThread::Post(std::function<void()> task) {
  const std::lock_guard lock(TheQueue().mutex);
  TheQueue().tasks.push_back(std::move(task));
}

void MainThread::RunPosted() {
  for (auto& task : TakeTasks()) Guarded(std::exchange(task, nullptr));
}

}  // namespace kv

#include "engine/base/workers.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/guarded.h"
#include "engine/base/main_thread.h"

namespace kv {
namespace {

constexpr unsigned kMinThreads = 2;  // so that one long job does not hold up all others
constexpr unsigned kMaxThreads = 4;

struct Job {
  std::uint64_t id;
  std::function<void()> work;
  std::function<void()> finish;
  std::exception_ptr failure = nullptr;
};

// The main thread owns every job, and only lends it to a worker.
class Pool {
 public:
  void Add(std::function<void()> work, std::function<void()> finish) {
    if (threads_.empty()) StartThreads();
    const std::uint64_t id = ++lastId_;
    Job& job = jobs_.emplace(id, Job{id, std::move(work), std::move(finish)}).first->second;
    {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(&job);
      ++unfinished_;
    }
    changed_.notify_one();
  }

  void JoinThreads() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
      waiting_.clear();
    }
    changed_.notify_all();
    for (std::thread& thread : std::exchange(threads_, {})) thread.join();
    stopping_ = false;
    unfinished_ = 0;
  }

  void WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return unfinished_ == 0; });
  }

  void DropJobs() { std::exchange(jobs_, {}); }

 private:
  void StartThreads() {
    const unsigned count =
        std::clamp(std::thread::hardware_concurrency() / 2, kMinThreads, kMaxThreads);
    while (threads_.size() < count) threads_.emplace_back([this] { Serve(); });
  }

  void Serve() {
    while (Job* job = WaitForJob()) {
      try {
        job->work();
      } catch (const std::exception&) {
        job->failure = std::current_exception();
      }
      MainThread::Post([this, id = job->id] { Finish(id); });
      const std::lock_guard lock(mutex_);
      if (--unfinished_ == 0) idle_.notify_one();
    }
  }

  Job* WaitForJob() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return nullptr;
    Job* job = waiting_.front();
    waiting_.pop_front();
    return job;
  }

  void Finish(std::uint64_t id) {
    const auto entry = jobs_.extract(id);
    if (!entry) return;  // dropped by Stop
    const Job& job = entry.mapped();
    // Logged here, where the log's listeners hear it.
    if (job.failure) Guarded([&] { std::rethrow_exception(job.failure); });
    job.finish();
  }

  std::uint64_t lastId_ = 0;
  std::map<std::uint64_t, Job> jobs_;
  std::vector<std::thread> threads_;

  std::mutex mutex_;  // guards what follows
  std::condition_variable changed_;
  std::condition_variable idle_;
  std::deque<Job*> waiting_;
  int unfinished_ = 0;  // waiting or running
  bool stopping_ = false;
};

// Never destroyed: its jobs hold engine objects, which cannot be let go of once the program ends.
// The threads do end then, before the static objects that they may be using.
Pool& ThePool() {
  static Pool& pool = []() -> Pool& {
    std::atexit([] {
      if (MainThread::IsCurrent()) ThePool().JoinThreads();
    });
    return *new Pool;
  }();
  return pool;
}

}  // namespace

void Workers::Run(std::function<void()> work, std::function<void()> finish) {
  ThePool().Add(std::move(work), std::move(finish));
}

void Workers::WaitUntilIdle() { ThePool().WaitUntilIdle(); }

void Workers::Stop() {
  ThePool().JoinThreads();
  ThePool().DropJobs();
}

}  // namespace kv

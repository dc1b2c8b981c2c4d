#include "app/interrupt.h"

#include <atomic>
#include <chrono>
#include <csignal>

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

// Tools such as `timeout` signal both the process and its group: that is one request, not two.
constexpr std::chrono::seconds kSameRequest{1};
constexpr Clock::time_point kNever = Clock::time_point::min();

std::atomic<Clock::time_point> firstRequest = kNever;
static_assert(decltype(firstRequest)::is_always_lock_free, "a signal handler uses it");

void OnSignal(int number) {
  const Clock::time_point now = Clock::now();
  Clock::time_point first = kNever;
  if (firstRequest.compare_exchange_strong(first, now) || now - first < kSameRequest) return;
  std::signal(number, SIG_DFL);
  std::raise(number);
}

}  // namespace

void CatchInterrupts() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  action.sa_flags = SA_RESTART;
  for (const int number : {SIGINT, SIGTERM}) sigaction(number, &action, nullptr);
}

bool WasInterrupted() { return firstRequest.load() != kNever; }

}  // namespace kv

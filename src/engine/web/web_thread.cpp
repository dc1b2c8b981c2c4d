/*
 * Carries the exchanges of all web requests on one thread with a single curl multi handle. Start
 * puts an exchange among the arrivals, the loop admits it to `running_`, and End fills in the
 * result and posts `onEnded` to the main thread. The mutex guards only the arrivals; `running_`
 * belongs to the loop. Apart from the wakeup, which curl allows from any thread, the multi handle
 * is used only by the loop once it runs.
 */
#include "engine/web/web_thread.h"

#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/main_thread.h"
#include "engine/scene/frame_loop.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

// In milliseconds: how often stalled and abandoned exchanges are looked for, and an idle wait.
constexpr int kWatchInterval = 50;
// A new arrival and a stop request both wake the poll, so this long wait delays neither.
constexpr int kIdleWait = 60'000;

// Curl's write callback, run on the web thread inside curl_multi_perform. Returning anything but
// `size` would make curl fail the transfer.
std::size_t OnBody(char* data, std::size_t, std::size_t size, void* context) {
  WebExchange& exchange = *static_cast<WebExchange*>(context);
  exchange.body.append(data, size);
  // Stored before `received`, so that a reader who sees the first bytes counted can also see the
  // length.
  exchange.announced = exchange.transfer->ContentLength();
  exchange.received = static_cast<std::int64_t>(exchange.body.size());
  return size;
}

class Carrier {
 public:
  void Add(std::shared_ptr<WebExchange> exchange) {
    const std::lock_guard lock(mutex_);
    arrivals_.push_back(std::move(exchange));
    // A wakeup sent while the thread is not polling makes its next poll return at once, so no
    // arrival is overlooked.
    curl_multi_wakeup(multi_.get());
  }

 private:
  // An exchange under way, with the byte count last seen and the time it last changed.
  struct Running {
    std::shared_ptr<WebExchange> exchange;
    std::int64_t moved = 0;
    Clock::time_point lastMove = Clock::now();
  };

  void Run(const std::stop_token& stop) {
    // Without this, a stop could wait out the whole idle poll before the join returns.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      AdmitArrivals();
      int count = 0;
      curl_multi_perform(multi_.get(), &count);
      while (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &count)) {
        const WebExchange& exchange = *running_.at(ended->easy_handle).exchange;
        // The failure text is made before End runs, because removing the handle invalidates the
        // message `ended` points to.
        End(ended->easy_handle, exchange.transfer->TransportFailure(ended->data.result));
      }
      EndStalledAndAbandoned();
      curl_multi_poll(multi_.get(), nullptr, 0, running_.empty() ? kIdleWait : kWatchInterval,
                      nullptr);
    }
    while (!running_.empty()) Remove(running_.begin()->first)->transfer.reset();
  }

  void AdmitArrivals() {
    const std::lock_guard lock(mutex_);
    for (const auto& exchange : std::exchange(arrivals_, {})) {
      CurlTransfer& transfer = *exchange->transfer;
      transfer.Set(CURLOPT_WRITEFUNCTION, &OnBody);
      // Curl keeps this raw pointer; the shared pointer stored in `running_` below keeps it valid
      // while the transfer runs.
      transfer.Set(CURLOPT_WRITEDATA, exchange.get());
      curl_multi_add_handle(multi_.get(), transfer.Get());
      // The entry is created here, so its stall clock starts now and time spent among the arrivals
      // does not count.
      running_[transfer.Get()].exchange = exchange;
    }
  }

  void EndStalledAndAbandoned() {
    const Clock::time_point now = Clock::now();
    for (auto next = running_.begin(); next != running_.end();) {
      // Steps on before End can erase the entry, which would invalidate an iterator still standing
      // on it.
      auto& [easy, running] = *next++;
      const std::int64_t moved = running.exchange->transfer->BytesMoved();
      // Any change in the byte count restarts the stall clock, so a slow transfer that keeps
      // moving is never ended here.
      if (std::exchange(running.moved, moved) != moved) running.lastMove = now;
      if (running.exchange->abandoned || now - running.lastMove > HttpSettings::stallTimeout) {
        // An abandoned exchange gets this text too, but its request is gone and nobody reads it.
        End(easy, "the transfer timed out");
      }
    }
  }

  std::shared_ptr<WebExchange> Remove(CURL* easy) {
    curl_multi_remove_handle(multi_.get(), easy);
    return running_.extract(easy).mapped().exchange;
  }

  // An empty failure means that curl finished the transfer; the HTTP status then decides about the
  // error. The status must be read before the transfer is reset. Posting comes last, since from
  // then on the main thread may read the fields.
  void End(CURL* easy, const std::string& transportFailure) {
    const std::shared_ptr<WebExchange> exchange = Remove(easy);
    exchange->status = exchange->transfer->Status();
    exchange->errorText = transportFailure.empty()
                              ? exchange->transfer->StatusFailure(/*askedForRange=*/false)
                              : transportFailure;
    // Drops a partly received body, while an error status keeps the server's.
    if (!transportFailure.empty()) exchange->body = {};
    exchange->transfer.reset();
    MainThread::Post(exchange->onEnded);
  }

  CurlMulti multi_ = MakeCurlMulti();
  std::map<CURL*, Running> running_;

  std::mutex mutex_;
  std::vector<std::shared_ptr<WebExchange>> arrivals_;

  // Must stay the last member: it starts after the others exist, and its destructor stops and
  // joins the thread before they are destroyed.
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

// The carrier is made on first use, together with a shutdown handler that destroys it and so joins
// the thread. No lock guards `carrier`, so calls must not overlap.
void WebThread::Start(std::shared_ptr<WebExchange> exchange) {
  static std::optional<Carrier> carrier;
  if (!carrier) {
    carrier.emplace();
    FrameLoop::At(Stage::Shutdown) += [] { carrier.reset(); };
  }
  carrier->Add(std::move(exchange));
}

}  // namespace kv

/*
 * Offers an HTTP transfer as a blocking stream: write the body if there is one, await the
 * response, then read until 0 comes back. These calls run libcurl in the caller's thread through
 * DriveUntil, which ends when its condition is met and throws on failure, time-out or a stop
 * request. OnBody and OnRoomToSend pass bytes through incoming_ and outgoing_, and pause the
 * transfer when the one is full or the other empty.
 */
#include "engine/web/http_stream.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/web/curl_transfer.h"

namespace kv {
namespace {

using Clock = std::chrono::steady_clock;

// Left to itself, libcurl takes tens of megabytes from a fast server in one turn.
constexpr std::size_t kMaxReadAhead = std::size_t{512} * 1024;

}  // namespace

// libcurl pushes and a stream pulls, so the transfer is driven only while a call waits for it.
class HttpStream::Pump {
 public:
  Pump(const std::string& url, Options options) : transfer(url), options_(std::move(options)) {
    transfer.Set(CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    transfer.Set(CURLOPT_WRITEFUNCTION, &OnBody);
    transfer.Set(CURLOPT_WRITEDATA, this);
    // A start of 1000 asks for "bytes=1000-". At 0 no range is sent, and AwaitResponse then
    // refuses a 206.
    if (options_.rangeStart > 0) {
      transfer.SetHeader({"Range", fmt::format("bytes={}-", options_.rangeStart)});
    }
    if (options_.postLength) {
      transfer.Set(CURLOPT_POST, 1L);
      // The length is fixed ahead, and the blocks written must add up to it: OnRoomToSend pauses
      // when it has nothing and never signals an end.
      transfer.Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(*options_.postLength));
      transfer.Set(CURLOPT_READFUNCTION, &OnRoomToSend);
      transfer.Set(CURLOPT_READDATA, this);
      transfer.OmitHeader("Content-Type");
    }
    curl_multi_add_handle(multi_.get(), transfer.Get());
  }
  // The handles must be parted before either is cleaned up, which the members' destructors do
  // after this body.
  ~Pump() { curl_multi_remove_handle(multi_.get(), transfer.Get()); }

  void Write(ByteSpan block) {
    outgoing_ = AsText(block);
    if (std::exchange(sendingPaused_, false)) curl_easy_pause(transfer.Get(), CURLPAUSE_CONT);
    // A server that answers early wants no more.
    DriveUntil([this] { return outgoing_.empty() || transfer.HasResponse(); }, options_.timeout);
  }

  void AwaitResponse() {
    DriveUntil([this] { return transfer.HasResponse(); }, options_.timeout);
    const std::string failure = transfer.StatusFailure(options_.rangeStart > 0);
    if (!failure.empty()) throw Error(ErrorKind::Network, failure);
  }

  std::size_t Read(std::span<std::uint8_t> buffer) {
    if (taken_ == incoming_.size()) {
      incoming_.clear();
      taken_ = 0;
      // Resuming may call OnBody before it returns, so the buffer and the flag are reset first.
      if (std::exchange(receivingPaused_, false)) curl_easy_pause(transfer.Get(), CURLPAUSE_CONT);
      // An empty buffer after a good end makes Read return 0. A failed end does not meet this
      // condition, so DriveUntil throws for it.
      DriveUntil([this] { return !incoming_.empty() || result_ == CURLE_OK; },
                 HttpSettings::stallTimeout);
    }
    const std::size_t count =
        incoming_.copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), taken_);
    taken_ += count;
    return count;
  }

  CurlTransfer transfer;

 private:
  template <class Condition>
  void DriveUntil(Condition isMet, std::chrono::milliseconds timeout) {
    // Fixed for the whole call: a timeout of 30 s under a stallTimeout of 10 s gives 10 s.
    const auto deadline = Clock::now() + std::min(timeout, HttpSettings::stallTimeout);
    // Wakes the poll below from the thread that requests the stop. A wake-up that comes before the
    // poll is not lost, as the next poll then returns at once.
    const std::stop_callback wake(options_.stop, [this] { curl_multi_wakeup(multi_.get()); });
    for (;;) {
      if (options_.stop.stop_requested()) throw Error(ErrorKind::Network, "the transfer was ended");
      Drive();
      // Comes before the check for failure, so that bytes which arrived just ahead of a broken
      // connection are still handed out.
      if (isMet()) return;
      if (result_) throw Error(ErrorKind::Network, transfer.TransportFailure(*result_));

      // Rounded up, as 0.4 ms left would otherwise become 0 and count as a time-out.
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
      if (left.count() <= 0) throw Error(ErrorKind::Network, "the transfer timed out");
      curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
  }

  void Drive() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    if (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &count)) {
      result_ = ended->data.result;
    }
  }

  static std::size_t OnBody(char* piece, std::size_t, std::size_t size, void* data) {
    Pump& pump = *static_cast<Pump*>(data);
    // A paused piece is not taken; libcurl delivers it again after resuming. The limit is tested
    // before appending, so the buffer can pass it by less than one piece.
    pump.receivingPaused_ = pump.incoming_.size() >= kMaxReadAhead;
    if (pump.receivingPaused_) return CURL_WRITEFUNC_PAUSE;
    pump.incoming_.append(piece, size);
    return size;
  }

  static std::size_t OnRoomToSend(char* room, std::size_t, std::size_t size, void* data) {
    Pump& pump = *static_cast<Pump*>(data);
    pump.sendingPaused_ = pump.outgoing_.empty();
    if (pump.sendingPaused_) return CURL_READFUNC_PAUSE;
    const std::size_t count = pump.outgoing_.copy(room, size);
    pump.outgoing_.erase(0, count);
    return count;
  }

  Options options_;
  CurlMulti multi_ = MakeCurlMulti();
  std::string outgoing_;
  bool sendingPaused_ = false;
  std::string incoming_;
  std::size_t taken_ = 0;
  bool receivingPaused_ = false;
  std::optional<CURLcode> result_;  // once the transfer has ended
};

HttpStream::HttpStream(const std::string& url, Options options)
    : pump_(std::make_unique<Pump>(url, std::move(options))) {}

HttpStream::~HttpStream() = default;

void HttpStream::Write(ByteSpan block) { pump_->Write(block); }
void HttpStream::AwaitResponse() { pump_->AwaitResponse(); }
int HttpStream::Status() const { return pump_->transfer.Status(); }
std::int64_t HttpStream::ContentLength() const { return pump_->transfer.ContentLength(); }
std::size_t HttpStream::Read(std::span<std::uint8_t> buffer) { return pump_->Read(buffer); }

std::optional<std::string> HttpStream::Header(const std::string& name) const {
  return pump_->transfer.Header(name);
}

std::optional<std::int64_t> ParseHttpDate(const std::string& text) {
  const std::time_t time = curl_getdate(text.c_str(), nullptr);
  return time == -1 ? std::nullopt : std::optional<std::int64_t>(time);
}

}  // namespace kv

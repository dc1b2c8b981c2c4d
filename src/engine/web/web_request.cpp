/*
 * Starts web requests and shows their outcome to the main thread. Each kind of request goes
 * through Send, which prepares a transfer, hands the shared exchange to the web thread and returns
 * at once. When the exchange ends, `onEnded` runs on the main thread and completes the request.
 * Until then only the atomic counters of the exchange may be read here, since the thread writes
 * the other fields without a lock.
 */
#include "engine/web/web_request.h"

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/main_thread.h"
#include "engine/web/web_thread.h"

namespace kv {

const Type WebRequest::kType = Describe<WebRequest>("Engine.WebRequest");

WebRequest::WebRequest() : exchange_(std::make_shared<WebExchange>()) {}

// Only raises a flag. The thread holds its own share of the exchange and ends the transfer on its
// next watch pass.
WebRequest::~WebRequest() { exchange_->abandoned = true; }

std::shared_ptr<WebRequest> WebRequest::Get(const std::string& url) {
  return Send(url, [](CurlTransfer&) {});
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, ByteSpan body,
                                             const std::vector<HttpHeader>& headers) {
  // Capturing by reference is enough, because Send runs this before it returns.
  return Send(url, [&](CurlTransfer& transfer) {
    transfer.SetBody(AsText(body));
    for (const HttpHeader& header : headers) transfer.SetHeader(header);
  });
}

std::shared_ptr<WebRequest> WebRequest::Post(const std::string& url, const WebForm& form) {
  return Send(url, [&](CurlTransfer& transfer) { transfer.SetForm(form); });
}

std::shared_ptr<WebRequest> WebRequest::Send(const std::string& url,
                                             const std::function<void(CurlTransfer&)>& prepare) {
  std::shared_ptr<WebRequest> request(new WebRequest);
  WebExchange& exchange = *request->exchange_;
  // The request owns the exchange, which owns this function, so a strong pointer would close a
  // cycle and keep a dropped request alive. With the weak one, a late end finds nobody and does
  // nothing.
  exchange.onEnded = [held = std::weak_ptr(request)] {
    if (const auto ended = held.lock()) ended->Complete();
  };
  try {
    prepare(exchange.transfer.emplace(url));
    WebThread::Start(request->exchange_);
  } catch (const Error& error) {
    exchange.errorText = error.what();
    // Posted instead of completed here, so that the caller holds the request before it is done.
    // Status stays 0 and the body empty.
    MainThread::Post(exchange.onEnded);
  }
  return request;
}

std::int64_t WebRequest::BytesReceived() const { return exchange_->received; }

// With 250 bytes received of 1000 announced this gives 0.25. An announced length of -1 or 0 gives
// 0.
float WebRequest::Progress() const {
  if (IsDone()) return 1;
  const std::int64_t announced = exchange_->announced;
  return announced > 0 ? static_cast<float>(BytesReceived()) / static_cast<float>(announced) : 0;
}

const std::string& WebRequest::ErrorText() const {
  // The return is a reference, so the empty answer needs a string that outlives the call.
  static const std::string kNoneYet;
  return IsDone() ? exchange_->errorText : kNoneYet;
}

int WebRequest::Status() const { return IsDone() ? exchange_->status : 0; }

// A view into the exchange's body, not a copy: it must not be used after the request is gone.
ByteSpan WebRequest::Body() const { return IsDone() ? AsBytes(exchange_->body) : ByteSpan(); }

}  // namespace kv

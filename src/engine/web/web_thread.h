// The one thread that carries all web requests. Private to this folder.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/curl_transfer.h"

namespace kv {

// What a web request shares with the thread.
struct WebExchange {
  // The thread's own, from its start until `onEnded` is posted to the main thread.
  std::optional<CurlTransfer> transfer;
  std::string body;
  std::string errorText;
  int status = 0;
  std::function<void()> onEnded;

  std::atomic<std::int64_t> received = 0;
  std::atomic<std::int64_t> announced = -1;
  std::atomic<bool> abandoned = false;
};

// It starts with the first exchange, and ends with the frame loop, dropping those under way.
class WebThread {
 public:
  static void Start(std::shared_ptr<WebExchange> exchange);
};

}  // namespace kv

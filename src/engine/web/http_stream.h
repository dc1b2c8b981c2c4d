// A blocking HTTP request whose bodies move piece by piece. It belongs to the thread that made it.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>

#include "engine/base/bytes.h"
#include "engine/web/http.h"

namespace kv {

// Every failure throws a Network error: also an error status, and a body shorter than announced.
class HttpStream {
 public:
  struct Options {
    // For connecting and sending, and again for the response to begin.
    std::chrono::milliseconds timeout{10'000};
    std::optional<std::int64_t> postLength = {};  // makes it a POST, without a content type
    std::int64_t rangeStart = 0;                  // above 0, asks for the bytes from there on
    std::stop_token stop = {};                    // makes the call under way fail promptly
  };

  // Sends nothing yet. Throws as RequireHttpUrl does.
  HttpStream(const std::string& url, Options options);
  ~HttpStream();

  void Write(ByteSpan block);  // the next piece of a POST's body

  void AwaitResponse();
  // These need the response.
  int Status() const;
  std::int64_t ContentLength() const;  // -1 when the server announces none
  std::optional<std::string> Header(const std::string& name) const;
  // Waits for at least one byte, and gives how many it read: 0 at the body's end.
  std::size_t Read(std::span<std::uint8_t> buffer);

 private:
  class Pump;
  std::unique_ptr<Pump> pump_;
};

// The seconds since 1970 that an HTTP date stands for; none for a text that is no date.
std::optional<std::int64_t> ParseHttpDate(const std::string& text);

}  // namespace kv

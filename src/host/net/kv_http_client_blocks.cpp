// The client's block transfers, which hand the body to the script as it arrives.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/base/error.h"
#include "engine/web/http_stream.h"
#include "host/net/kv_http_client.h"

namespace kv {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kReadBlock = 8192;
constexpr std::size_t kWriteBlock = 1024;
constexpr auto kGetTimeout = 1000ms;
constexpr auto kPostTimeout = 10000ms;
// Whatever the failure was: scripts rely on it.
constexpr int kGetFailureCode = 404;

// These two are awaited by the routine that owns their arguments.
Routine SendBlocks(HttpStream& stream, ByteSpan data) {
  while (!data.empty()) {
    const ByteSpan block = data.first(std::min(kWriteBlock, data.size()));
    stream.Write(block);
    data = data.subspan(block.size());
    co_await NextFrame{};
  }
}

Routine ReceiveBlocks(HttpStream& stream, const ScriptFunction& onUpdate, std::int64_t& total) {
  stream.AwaitResponse();
  std::array<std::uint8_t, kReadBlock> buffer{};
  std::size_t length = 0;
  do {
    length = stream.Read(buffer);
    total += static_cast<std::int64_t>(length);
    if (length > 0) onUpdate(ByteSpan(buffer.data(), length));
    co_await NextFrame{};
  } while (length > 0);
}

Routine GetInBlocks(std::string url, ScriptFunction onUpdate, ScriptFunction onFinish,
                    ScriptFunction onError) {
  HttpStream stream(url, {.timeout = kGetTimeout});
  std::int64_t total = 0;
  try {
    co_await ReceiveBlocks(stream, onUpdate, total);
    onFinish(stream.Status(), total);
  } catch (const Error& error) {
    if (error.Kind() != ErrorKind::Network) throw;  // a missing callback goes to the log
    onError(kGetFailureCode, error.what());
  }
}

Routine PostInBlocks(std::string url, Bytes data, ScriptFunction onUpdate, ScriptFunction onFinish,
                     ScriptFunction onError) {
  HttpStream stream(url, {.timeout = kPostTimeout, .postLength = std::ssize(data)});
  std::int64_t total = 0;
  try {
    co_await SendBlocks(stream, data);
    co_await ReceiveBlocks(stream, onUpdate, total);
    onFinish(total);
  } catch (const Error& error) {
    if (error.Kind() != ErrorKind::Network) throw;
    onError(error.what());
  }
}

}  // namespace

void KvHttpClient::HttpGetEx(std::string url, ScriptFunction onUpdate, ScriptFunction onFinish,
                             ScriptFunction onError) {
  GetInstance().StartRoutine(
      GetInBlocks(std::move(url), std::move(onUpdate), std::move(onFinish), std::move(onError)));
}

void KvHttpClient::HttpPostEx(std::string url, Bytes data, ScriptFunction onUpdate,
                              ScriptFunction onFinish, ScriptFunction onError) {
  GetInstance().StartRoutine(PostInBlocks(std::move(url), std::move(data), std::move(onUpdate),
                                          std::move(onFinish), std::move(onError)));
}

}  // namespace kv

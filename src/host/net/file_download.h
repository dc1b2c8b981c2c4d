// Fetches an address into a file, on a thread of its own.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace kv {

class HttpStream;

// A file that is already there counts as the start of the body when its last-write time is the
// server's "Last-Modified"; any other is replaced. Destroying the download ends it promptly.
class FileDownload {
 public:
  struct State {
    std::int64_t contentLength = 0;  // -1 when the server announces none
    std::int64_t currentLength = 0;
    bool update = false;  // something was written since the last poll
    bool returned = false;
    std::optional<std::string> failure;
  };

  FileDownload(std::string url, std::string saveFile);

  State Poll();

 private:
  void Work(const std::stop_token& stop);
  void Fetch(const std::stop_token& stop);
  bool Resume(std::int64_t from, const std::string& lastModified, const std::stop_token& stop);
  void Copy(HttpStream& response, std::int64_t from);

  const std::string url;
  const std::string saveFile;

  std::mutex mutex_;
  State state_;  // the worker alone writes the lengths, so it may read them without the lock
  std::jthread worker_;
};

}  // namespace kv

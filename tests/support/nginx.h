// A real nginx on 127.0.0.1, serving a scratch folder of its own for as long as it lives.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "support/process.h"
#include "support/temp_folder.h"

namespace kv {

class Nginx {
 public:
  Nginx();  // returns once it listens

  // Makes a file of random bytes to be served under that name, and gives its path.
  std::filesystem::path Publish(std::string_view name, std::size_t size) const;
  // A query such as "?rate=64k" limits the bytes sent in a second.
  std::string Url(std::string_view name) const;

  // Waits until an answer has ended, given as "<path> <status> <bytes of the body>".
  void AwaitAnswer(std::string_view answer);

 private:
  TempFolder folder_;
  int port_ = 0;
  std::optional<Process> server_;
};

}  // namespace kv

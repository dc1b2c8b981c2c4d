// Keeps what is logged while it lives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/log.h"

namespace kv {

class LogCapture {
 public:
  LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  ~LogCapture();

  // The text of every message so far.
  const std::vector<std::string>& Lines() const { return lines_; }
  int Count(std::string_view part) const;  // of the lines that contain it
  // Lets go of the lines so far, for a long run that counts its memory. Errors stay to be taken.
  void ForgetLines();
  // The errors and exceptions since the last call, each followed by its stack trace.
  std::vector<std::string> TakeErrors();

 private:
  Callback<void(const LogMessage&)> listener_;
  std::vector<std::string> lines_;
  std::vector<std::string> errors_;
};

}  // namespace kv

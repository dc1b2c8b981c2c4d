/*
 * Listens on the log's hook from construction to destruction; every message joins the lines, and
 * errors and exceptions also join a list that is emptied when taken.
 */
#include "support/log_capture.h"

#include <algorithm>
#include <utility>

namespace kv {

LogCapture::LogCapture() {
  listener_ = [this](const LogMessage& message) {
    lines_.push_back(message.text);
    if (message.type == LogType::Error || message.type == LogType::Exception) {
      errors_.push_back(message.stackTrace.empty() ? message.text
                                                   : message.text + "\n" + message.stackTrace);
    }
  };
  // The listener is kept as a member so that the destructor can remove it, since it points to this
  // object.
  Log::Hook() += listener_;
}

LogCapture::~LogCapture() { Log::Hook() -= listener_; }

int LogCapture::Count(std::string_view part) const {
  return static_cast<int>(std::ranges::count_if(
      lines_, [part](const std::string& line) { return line.find(part) != std::string::npos; }));
}

void LogCapture::ForgetLines() { lines_ = {}; }

std::vector<std::string> LogCapture::TakeErrors() { return std::exchange(errors_, {}); }

}  // namespace kv

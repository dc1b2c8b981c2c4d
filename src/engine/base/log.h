// The log: lines on standard error, and a hook for whoever else wants them.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/callback.h"
#include "engine/base/guarded.h"

namespace kv {

enum class LogType { Error, Assert, Warning, Log, Exception };

struct LogMessage {
  LogType type;
  std::string text;
  std::string stackTrace;
};

// Any thread may write. The hook and the stack-trace source run on the main thread only.
class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
  }
  static void Exception(const std::exception& error);

  // Asks the stack-trace source for the trace, unless traces are off for this type.
  static void Write(LogType type, std::string text);
  static void Write(const LogMessage& message);

  // Hears every message written on the main thread, except those that a listener itself writes.
  static Callback<void(const LogMessage&)>& Hook();

  // Tells where the running script is; empty outside scripts.
  static void SetStackTraceSource(std::string (*source)());
  static void SetStackTraceEnabled(LogType type, bool enabled);  // at first, for every type
};

}  // namespace kv

/*
 * A message is printed to standard error on whichever thread writes it, and is then passed to the
 * hook if that is the main thread. Writing by type and text first adds a stack trace where one is
 * available and enabled. The trace settings and the hook's guard have no lock, so they depend on
 * staying on the main thread.
 */
#include "engine/base/log.h"

#include <cstdio>

#include "engine/base/error.h"
#include "engine/base/main_thread.h"

namespace kv {
namespace {

// One bit for each type: Warning has the value 2, so its bit is 4.
constexpr unsigned BitOf(LogType type) { return 1U << static_cast<unsigned>(type); }

// Only the main thread touches these.
std::string (*stackTraceSource)() = nullptr;
unsigned tracedTypes = ~0U;
bool insideHook = false;

std::string_view PrefixOf(LogType type) {
  if (type == LogType::Log) return "";
  return type == LogType::Warning ? "warning: " : "error: ";
}

// One write, so that the lines of two threads do not mix.
void Print(const LogMessage& message) {
  std::string lines =
      fmt::format("{}{}\n{}", PrefixOf(message.type), message.text, message.stackTrace);
  if (!lines.ends_with('\n')) lines += '\n';
  std::fwrite(lines.data(), 1, lines.size(), stderr);
}

}  // namespace

void Log::Exception(const std::exception& error) {
  Write(LogType::Exception, FullDescription(error));
}

void Log::Write(LogType type, std::string text) {
  // The thread is tested first, so that other threads do not read the variables after it.
  const bool traced = MainThread::IsCurrent() && stackTraceSource && (tracedTypes & BitOf(type));
  Write({type, std::move(text), traced ? stackTraceSource() : std::string()});
}

void Log::Write(const LogMessage& message) {
  Print(message);
  // While listeners run, a message that one of them writes is printed but not passed on, which
  // would otherwise call them again without end.
  if (!MainThread::IsCurrent() || insideHook) return;
  insideHook = true;
  Hook().Notify(message);
  insideHook = false;
}

Callback<void(const LogMessage&)>& Log::Hook() {
  // Never destroyed: the destructors of other static objects may log.
  static auto& hook = *new Callback<void(const LogMessage&)>;
  return hook;
}

void Log::SetStackTraceSource(std::string (*source)()) { stackTraceSource = source; }

void Log::SetStackTraceEnabled(LogType type, bool enabled) {
  // Changes only this type's bit and leaves the others as they were.
  tracedTypes = enabled ? tracedTypes | BitOf(type) : tracedTypes & ~BitOf(type);
}

void LogGuardedFailure(const std::exception& error) { Log::Exception(error); }

}  // namespace kv

/*
 * Checks what Log prints to standard error and what reaches its listeners, with traces switched
 * off for plain messages.
 */
#include "engine/base/log.h"

#include <thread>

#include "support/engine.h"

namespace kv {
namespace {

using Logging = Engine;

TEST_F(Logging, PrintsPrefixTextAndTrace) {
  Log::SetStackTraceSource([] { return std::string("at main.lua:3"); });
  Log::SetStackTraceEnabled(LogType::Log, false);
  testing::internal::CaptureStderr();
  Log::Info("plain {}", 1);
  Log::Warning("odd");
  Log::Error("bad");
  // An error from another thread is printed, but without a trace, and it is not among the errors
  // collected below.
  std::jthread([] { Log::Error("from a worker"); }).join();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "plain 1\nwarning: odd\nat main.lua:3\nerror: bad\nat main.lua:3\n"
            "error: from a worker\n");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("bad\nat main.lua:3"));
}

TEST_F(Logging, AListenerThatLogsOrThrowsIsNotHeard) {
  // If its own echo came back to it, this listener would call itself without end.
  Log::Hook() += [](const LogMessage&) {
    Log::Info("echo");
    throw std::runtime_error("broken listener");
  };
  Log::Info("one");
  Log::Info("two");
  EXPECT_THAT(log.Lines(), ElementsAre("one", "two"));
}

}  // namespace
}  // namespace kv

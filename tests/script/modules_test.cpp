/*
 * Checks what a script gets from the game around it: modules loaded by require, timers, and
 * routines that wait. The timer and routine tests move the game on with Advance and Step and read
 * script globals in between, so each expected value depends on the time passed so far.
 */
#include "engine/scene/async_operation.h"
#include "support/game.h"

namespace kv {
namespace {

TEST_F(Game, RequireReadsBuiltInResourcesAndNamesTheirFiles) {
  folder.Write("resources/lua/ui/chat.lua", "return {answer = 42}");
  folder.Write("resources/lua/raises.lua", "\n\nerror('oh')");
  folder.Write("resources/lua/garbled.lua", "\nif if");
  folder.Write("outside.lua", "return 1");
  // Dots and slashes name the same file, hence 42 + 42.
  EXPECT_EQ(Eval<int>("require('lua.ui.chat').answer + require('lua/ui/chat').answer"), 84);
  EXPECT_THAT(ErrorOf("require 'lua.raises'"), HasSubstr("resources/lua/raises.lua:3: oh"));
  EXPECT_THAT(ErrorOf("require 'lua.garbled'"), HasSubstr("resources/lua/garbled.lua:2:"));
  EXPECT_THAT(ErrorOf("require '../outside'"), HasSubstr("no built-in resource"));
}

TEST_F(Game, TimersFireUntilCancelled) {
  Run(R"(
    once, ticks = 0, 0
    Script.Timer.After(0.5, function() once = once + 1 end)
    Script.Timer.Cancel(Script.Timer.After(0.1, error))
    Script.Timer.Every(0.25, function(id)
      ticks = ticks + 1
      if ticks == 3 then Script.Timer.Cancel(id) end
    end))");
  // After 0.4 s only the 0.25 s timer has fired. Two seconds later it has stopped at 3, cancelled
  // from its own callback.
  Advance(0.4s);
  EXPECT_EQ(Eval<std::string>("once .. ',' .. ticks"), "0,1");
  Advance(2s);
  EXPECT_EQ(Eval<std::string>("once .. ',' .. ticks"), "1,3");
}

TEST_F(Game, AScriptRoutineWaitsForFramesTimeAndRequests) {
  // Makes Complete public, so that the test decides when the last wait ends.
  struct Request : AsyncOperation {
    using AsyncOperation::Complete;
  };
  const auto request = std::make_shared<Request>();
  Eval<ScriptFunction>(R"(function(request)
    Script.Routine.Start(function(first)
      stage = first
      Script.Routine.WaitFrame();      stage = 'frame'
      Script.Routine.WaitSeconds(1);   stage = 'second'
      Script.Routine.WaitFor(request); stage = 'request'
      error('the end')
    end, 'started')
  end)")(request);
  const auto stage = [&] { return Eval<std::string>("stage"); };

  // A routine runs at once up to its first wait.
  EXPECT_EQ(stage(), "started");
  Step();
  EXPECT_EQ(stage(), "frame");
  Advance(0.9s);
  EXPECT_EQ(stage(), "frame");
  Advance(5s);
  EXPECT_EQ(stage(), "second");
  request->Complete();
  Step();
  EXPECT_EQ(stage(), "request");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("test:7: the end")));
}

}  // namespace
}  // namespace kv

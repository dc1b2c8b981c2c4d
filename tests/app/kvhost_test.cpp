// Runs the real executable, as a user would.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <string>
#include <vector>

#include "support/kvhost.h"

namespace kv {
namespace {

using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;

struct Case {
  std::string name;
  std::map<std::string, std::string> files = {{kMain, kEmptyMain}};
  std::vector<std::string> options = {"--headless"};
  int status = 0;
  std::vector<std::string> says = {};
};

void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

const Case kCases[] = {
    {.name = "SmallestGame",
     .files = {{kMain,
                "function main() print(Engine.Screen.width, Engine.Screen.height) "
                "return {} end"}},
     .options = {"--headless", "--frames", "3"},
     .says = {"1280\t720\n"}},
    {.name = "LastSizeHolds",
     .files = {{kMain,
                "function main() print(Engine.Screen.width, Engine.Screen.height) "
                "return {} end"}},
     .options = {"--headless", "--frames", "1", "--size", "1x1", "--size", "640x360"},
     .says = {"640\t360\n"}},
    {.name = "Help", .options = {"--help"}, .says = {"--frames N"}},
    {.name = "QuitGivesItsCodeAfterTearDown",
     .files = {{kMain, R"(function main() return {
                            Update = function()
                              if Engine.Time.frameCount > 1000 then Engine.Application.Quit(7) end
                            end,
                            OnDestroy = function() print("torn down") end } end)"}},
     .status = 7,
     .says = {"torn down"}},
    {.name = "ErrorInUpdate",
     .files = {{kMain, R"(function main() local n = 0 return { Update = function()
                            n = n + 1 error("failure " .. n) end } end)"}},
     .options = {"--headless", "--frames", "2"},
     .says = {"resources/lua/main.lua:2: failure 1", "failure 2"}},

    {.name = "SyntaxError",
     .files = {{kMain, "function main()\n  return } end"}},
     .status = 1,
     .says = {"resources/lua/main.lua:2:"}},
    {.name = "SyntaxErrorWithFrames",
     .files = {{kMain, "function main()\n  return } end"}},
     .options = {"--headless", "--frames", "2"},
     .status = 1},
    {.name = "SyntaxErrorInModule",
     .files = {{kMain, "require 'lua.broken'"}, {"resources/lua/broken.lua", "\n\nlocal = 1"}},
     .status = 1,
     .says = {"resources/lua/broken.lua:3:"}},
    {.name = "MainReturnsNothing",
     .files = {{kMain, "function main() end"}},
     .status = 1,
     .says = {"lua/main.lua"}},
    {.name = "FailedMainMayStillQuit",
     .files = {{kMain, R"(function main()
                            Script.Timer.After(9, function() Engine.Application.Quit(5) end) end)"}},
     .status = 5},
    {.name = "SceneWithoutHost",
     .files = {{kMain, kEmptyMain}, {"scenes/start.scene", R"({"objects": []})"}},
     .status = 1,
     .says = {"not running"}},

    {.name = "MissingFolder", .files = {}, .status = 2, .says = {"/game: ", "No such file"}},
    {.name = "MissingMainScript", .files = {{"game.json", "{}"}}, .status = 2, .says = {kMain}},
    {.name = "MalformedSettings",
     .files = {{kMain, kEmptyMain}, {"game.json", "{\n"}},
     .status = 2,
     .says = {"game.json"}},
    {.name = "MalformedScene",
     .files = {{kMain, kEmptyMain}, {"scenes/start.scene", "{\"objects\":\n[}"}},
     .status = 2,
     .says = {"scenes/start.scene"}},
    {.name = "UnknownComponent",
     .files = {{kMain, kEmptyMain},
               {"scenes/start.scene",
                R"({"objects": [{"name": "a", "components": [{"type": "Nonesuch"}]}]})"}},
     .status = 2,
     .says = {"scenes/start.scene", "Nonesuch"}},
    {.name = "UnknownOption", .options = {"--headless", "--fast"}, .status = 2, .says = {"--fast"}},
    {.name = "BadFrames", .options = {"--frames", "-1"}, .status = 2, .says = {"--frames"}},
    {.name = "BadSize", .options = {"--size", "640x360p"}, .status = 2, .says = {"--size"}},
    {.name = "NoDisplay", .options = {}, .status = 2, .says = {"no display", "--headless"}},
};

class KvhostRun : public Kvhost, public testing::WithParamInterface<Case> {};

TEST_P(KvhostRun, Ends) {
  const Case& given = GetParam();
  for (const auto& [file, content] : given.files) Write(file, content);

  const ProcessResult run = Launch(given.options).Finish();

  ExpectEnd(run, given.status, given.says);
  if (given.status == 2) {
    EXPECT_THAT(run.output, MatchesRegex("error: [^\n]+\n"));
  }
}

INSTANTIATE_TEST_SUITE_P(, KvhostRun, testing::ValuesIn(kCases), testing::PrintToStringParamName());

TEST_F(Kvhost, FramesGiveAsManyUpdatesHoweverLongRegistrationTakes) {
  Write(kMain, R"(function main() local updates = 0 return {
                    Update = function() updates = updates + 1 end,
                    OnDestroy = function() print("updates: " .. updates .. ".") end } end)");
  for (int frames = 1; frames <= 10; ++frames) {
    ExpectEnd(Launch({"--headless", "--frames", std::to_string(frames)}).Finish(), 0,
              {fmt::format("updates: {}.", frames)});
  }
}

TEST_F(Kvhost, InterruptRunsTheTearDown) {
  Write(kMain, R"(function main() print("playing")
                    return { OnDestroy = function() print("torn down") end } end)");
  for (const int signal : {SIGINT, SIGTERM}) {
    Process host = Launch({"--headless"});
    host.AwaitOutput("playing");
    host.Signal(signal);
    ExpectEnd(host.Finish(), 0, {"torn down"});
  }
}

TEST_F(Kvhost, PreferencesAreKeptAcrossRunsEvenFromTheTearDown) {
  Write(kMain, R"(local Preferences = Engine.Preferences
                  function main()
                    local run = Preferences.GetInt("runs", 0) + 1
                    print("run " .. run)
                    return { OnDestroy = function() Preferences.SetInt("runs", run) end }
                  end)");
  ExpectEnd(Launch({"--headless", "--frames", "1"}).Finish(), 0, {"run 1"});
  ExpectEnd(Launch({"--headless", "--frames", "1"}).Finish(), 0, {"run 2"});
}

TEST_F(Kvhost, SamplePlaysWithoutErrors) {
  PackSample();
  const ProcessResult run = Launch({"--headless", "--frames", "600"}).Finish();
  ExpectEnd(run, 0, {"Picked"});
  EXPECT_THAT(run.output, Not(HasSubstr("error: ")));
}

}  // namespace
}  // namespace kv

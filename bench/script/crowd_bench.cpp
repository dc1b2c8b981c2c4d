// A frame of many scripted objects, each of which moves itself in its update.
#include "bench/script/bare_binding.h"
#include "bench/support/allocations.h"
#include "bench/support/game.h"
#include "engine/base/error.h"

namespace kv::bench {
namespace {

constexpr int kWalkers = 10'000;
constexpr int kSteadyFrames = 60;

// Takes their number, and gives a function that tells whether all of them have moved.
constexpr std::string_view kSpawnWalkers = R"(
  local function update(self)
    self.x = self.x + 1
    KvUtil.SetPosition(self.object, self.x, 2, 3)
  end

  local walkers = {}
  for i = 1, ... do
    walkers[i] = { object = Engine.SceneObject("walker"), x = 0 }
    walkers[i].object:AddComponent(LuaScript):SetLuaObject(walkers[i], nil, nil, update)
  end

  return function()
    for _, walker in ipairs(walkers) do
      if walker.x == 0 or walker.object.transform.position.x ~= walker.x then return false end
    end
    return true
  end)";

// One bare callback that makes one bare static call, always on the same object.
Benchmark BareWalker(const Game& game) {
  OpenBareBinding(game.Lua());
  const auto update = game.Run<ScriptFunction>(R"(
    return function(self)
      self.x = self.x + 1
      Bare.Place(self.object, self.x, 2, 3)
    end)");
  return BareCallsOf(game.Lua(), update,
                     game.Run<ScriptTable>("return { object = Bare.body, x = 0 }"));
}

void StepPerWalker(benchmark::State& state) {
  while (state.KeepRunningBatch(kWalkers)) Game::Step();
}

void StepSteadyFrames() {
  for (int i = 0; i < kSteadyFrames; ++i) Game::Step();
}

const Figure kFigure("script/crowd", [](Report& report) {
  const Game game;
  const auto allMoved = game.Compile(kSpawnWalkers).Call<ScriptFunction>(kWalkers).value();
  StepSteadyFrames();

  report.Compare({"one of 10,000 LuaScript objects", StepPerWalker, BareWalker(game)},
                 /*limit=*/2.5);
  report.AtMost("C++ allocations in 60 frames", CountAllocations(StepSteadyFrames), 0);
  if (allMoved.Call<bool>() != true) throw Error(ErrorKind::InvalidOperation, "not all have moved");
});

}  // namespace
}  // namespace kv::bench

// What the binding layer adds to each kind of call, beside a bare binding in the same state.
#include <fmt/core.h>

#include "bench/script/bare_binding.h"
#include "bench/support/game.h"
#include "engine/base/describe.h"
#include "engine/base/math.h"
#include "script/class.h"

namespace kv::bench {
namespace {

// Its members do as little as the bare ones, so that the boundary is all that differs.
class Body : public Object {
  KV_TYPE(Object)

 public:
  // Takes a reference to the object, so the first argument in Lua is a bound Body, which has to be
  // unwrapped just as for a method call.
  static void Place(Body& body, float x, float y, float z) { body.position = {x, y, z}; }
  void Push(float amount) { position.x += amount; }
  Vector3 Position() const { return position; }

  Vector3 position;
  float mass = 1;
};

// Adds nothing of its own. It is a middle link, so that Push on a Grandchild is declared two
// classes up, as the bare grandchild finds it through two tables.
class Child : public Body {
  KV_TYPE(Body)
};

class Grandchild : public Child {
  KV_TYPE(Child)
};

const Type Body::kType = Describe<Body>("Bound.Body");
const Type Child::kType = Describe<Child>("Bound.Child");
const Type Grandchild::kType = Describe<Grandchild>("Bound.Grandchild");

// Registers base before derived, as each call names its base. Child gets no constructor because
// the scripts here never build one; they create only Body and Grandchild objects.
void OpenBoundClasses(lua_State* l) {
  script::Class<Body, Object>(l, "Bound.Body")
      .Constructor<&script::New<Body>>()
      .Static<&Body::Place>("Place")
      .Method<&Body::Push>("Push")
      .Method<&Body::Position>("Position")
      .Property<&Body::mass>("mass");
  script::Class<Child, Body>(l, "Bound.Child");
  script::Class<Grandchild, Child>(l, "Bound.Grandchild").Constructor<&script::New<Grandchild>>();
}

// Both sides run the same statements, on these names.
constexpr std::string_view kBoundNames = R"(
  local Body, body, grandchild, fields = Bound.Body, Bound.Body(), Bound.Grandchild(), Bound.Body())";
// Declares the same four locals as the bound text, so one statement compiles against either. As
// locals they are upvalues of the timed loop, which keeps global lookups and construction out of
// the timing.
constexpr std::string_view kBareNames = R"(
  local Body, body, grandchild, fields = Bare, Bare.body, Bare.grandchild, Bare.fields)";

// Builds a chunk that declares the names and returns a function looping over the statement, which
// may use `i` and assign `result`. The chunk runs once here, so the tables and objects it names
// must already exist.
Benchmark LoopOf(const Game& game, std::string_view names, std::string_view statement) {
  constexpr int kBatch = 10'000;
  const auto loop = game.Run<ScriptFunction>(
      fmt::format("{}\nreturn function() local result for i = 1, {} do {} end return result end",
                  names, kBatch, statement));
  // One call from C++ covers 10,000 statements, so entering Lua hardly weighs on the result: a
  // pass of 500 us counts as 50 ns a statement.
  return [loop](benchmark::State& state) {
    while (state.KeepRunningBatch(kBatch)) loop();
  };
}

Comparison CallFromLua(const Game& game, std::string name, std::string_view statement) {
  return {std::move(name), LoopOf(game, kBoundNames, statement),
          LoopOf(game, kBareNames, statement)};
}

// The reverse direction. Both sides call the same function on the same table, so the work inside
// Lua is equal and only the way in differs.
Comparison CallIntoLua(const Game& game) {
  const auto self = game.Run<ScriptTable>("return { calls = 0 }");
  const auto function =
      game.Run<ScriptFunction>("return function(self) self.calls = self.calls + 1 end");
  // Captures by value, because the benchmark runs after this function has returned.
  const auto throughHandle = [=](benchmark::State& state) {
    for (auto _ : state) function(self);
  };
  return {"call into Lua", throughHandle, BareCallsOf(game.Lua(), function, self)};
}

// Both sets of classes are opened before the comparisons are built, since building one already
// runs Lua code that reads Bound or Bare. The limit holds for the mean, so a single kind of call
// may exceed 1.5.
const Figure kFigure("script/calls", [](Report& report) {
  const Game game;
  OpenBoundClasses(game.Lua());
  OpenBareBinding(game.Lua());
  report.CompareMean(
      {CallFromLua(game, "static call", "Body.Place(body, i, 2, 3)"),
       CallFromLua(game, "method", "body:Push(1)"),
       CallFromLua(game, "inherited method", "grandchild:Push(1)"),
       CallFromLua(game, "property read", "result = fields.mass"),
       CallFromLua(game, "property write", "fields.mass = i"),
       CallFromLua(game, "vector result", "result = body:Position()"), CallIntoLua(game)},
      /*limit=*/1.5);
});

}  // namespace
}  // namespace kv::bench

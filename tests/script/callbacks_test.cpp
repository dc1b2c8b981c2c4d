/*
 * Checks how Lua functions behave once C++ holds them, as callback members of an object, as a
 * static callback and as plain handles. The tests use the classes bound by the fixture and its
 * globals. The handle and the callback in Probe are static, so they can outlive a script state or
 * be moved to another thread, which several tests rely on.
 */
#include <thread>

#include "engine/base/error.h"
#include "engine/scene/scene_object.h"
#include "script/probe.h"

namespace kv {
namespace {

TEST_F(Bound, CallbackMembersAreSetAddedToAndRemovedFrom) {
  // Each case goes on from the callbacks the one before it left. Adding a again gives a1b1a1, and
  // '-=' then takes off the last a, not the first. A table that starts with 1 removes as well, so
  // {1, a} leaves only b.
  Run(R"(
    function a(n) heard = heard .. 'a' .. n end
    function b(n) heard = heard .. 'b' .. n end
    function after(change) heard = ''; dog.onFed = change; dog:Feed(1); return heard end)");
  ExpectValues({
      {"after(a)", "a1"},
      {"after({'+=', b})", "a1b1"},
      {"after({'+=', a})", "a1b1a1"},
      {"after({'-=', a})", "a1b1"},
      {"after(dog:GetOnFed())", "a1b1"},
      {"after({1, a})", "b1"},
      {"after(nil)", ""},
  });
  ExpectErrors({
      {"dog.onFed = 5", "expect valid Delegate"},
      {"dog.onFed = {a}", "function expected"},
      {"dog.onFed = animal", "InvalidCast"},
  });
}

TEST_F(Bound, AFunctionServesOneSignatureAtATime) {
  Run("function f(a, b) return a - b end; dog.onFed = f");
  // f still serves onFed, so a second signature is refused until that use ends.
  EXPECT_THAT(ErrorOf("dog.compare = f"), HasSubstr("InvalidCast"));
  Run("dog.onFed = nil; dog.compare = f");
  EXPECT_EQ(Eval<int>("dog:Compare(5, 3)"), 2);
}

TEST_F(Bound, AFailingCallbackIsLoggedAndGivesTheDefault) {
  for (const char* body : {"error('no')", "return 'text'", ""}) {
    Run(fmt::format("dog.compare = function() {} end", body));
    EXPECT_EQ(Eval<std::string>("joined(dog:Compare(1, 2))"), "0") << body;
    EXPECT_EQ(log.TakeErrors().size(), 1U) << body;
  }
}

TEST_F(Bound, ACallbackOutlivesTheCoroutineThatMadeIt) {
  Run("coroutine.wrap(function() Probe.onObject = function(o) got = o or 'nil' end end)()");
  // Collects the finished coroutine, on which the callback must not depend.
  Server().CollectGarbage();
  const Handle<Object> object = SceneObject::Create("crate");
  Probe::onObject(object);
  EXPECT_EQ(Eval<std::string>("got.name"), "crate");
  object->DestroyImmediate();
  Probe::onObject(object);
  EXPECT_EQ(Eval<std::string>("got"), "nil");
}

TEST_F(Bound, OtherThreadsNeverReachTheState) {
  const std::size_t before = Server().ReferenceCount();
  Run("Probe.onObject = function() called = true end");

  testing::internal::CaptureStderr();
  std::jthread([callback = std::move(Probe::onObject)]() mutable {
    std::exchange(callback, nullptr)(nullptr);
  }).join();
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              HasSubstr("Can't call lua function in bg thread"));
  EXPECT_FALSE(Eval<bool>("called == true"));

  // A reference dropped on the worker is given back only when the main thread steps.
  EXPECT_EQ(Server().ReferenceCount(), before + 1);
  Step();
  EXPECT_EQ(Server().ReferenceCount(), before);
}

TEST_F(Bound, ReleasingAHandleEmptiesItsCopiesButNotOtherHandles) {
  Run("function f() end; Probe.kept = f");
  const ScriptFunction copy = Probe::kept;
  const auto other = Eval<ScriptFunction>("f");
  EXPECT_EQ(copy, other);

  Probe::kept.Release();
  EXPECT_FALSE(copy);
  EXPECT_THAT([&] { copy(); }, testing::ThrowsMessage<Error>(HasSubstr("Call invalid function.")));
  other();
}

TEST_F(Bound, AHandleOfAClosedStateDoesNothing) {
  Run("Probe.kept = function() error('called') end");
  Restart();
  EXPECT_FALSE(Probe::kept);
  // Unlike a released handle, which throws, this one may be called without effect.
  Probe::kept();
  EXPECT_TRUE(
      Eval<ScriptFunction>("function(f) return f == nil end").Call<bool>(Probe::kept).value());
}

TEST_F(Bound, EndlessRecursionIsAnErrorAndNoCrash) {
  Run("local function again() Probe.Call(again) end; again()");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("too deeply")));
  // The addition keeps this from being a tail call, which would loop without using up the stack.
  Run("local function again() return 1 + again() end; again()");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("stack overflow")));
}

}  // namespace
}  // namespace kv

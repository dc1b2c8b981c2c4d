/*
 * Exercises the target list behind Action and Callback, above all when targets change it while it
 * fires. The fixture's a, b and c append their letter to calls, so that text shows which targets
 * ran and in what order.
 */
#include "engine/base/callback.h"

#include "engine/base/error.h"
#include "support/engine.h"

namespace kv {
namespace {

class Callbacks : public Engine {
 protected:
  Action Note(char letter) {
    return [this, letter] { calls += letter; };
  }

  std::string calls;
  const Action a = Note('a');
  const Action b = Note('b');
  const Action c = Note('c');
  Action event;
};

TEST_F(Callbacks, RemovalTakesTheLastOccurrenceAndLeavesCopiesAlone) {
  for (const Action& target : {a, b, a}) event += target;
  const Action copy = event;
  // The list a, b, a loses its last a, and c is not in it. So event adds "ab" and the untouched
  // copy adds "aba".
  event -= a;
  event -= c;
  event();
  copy();
  EXPECT_EQ(calls, "ababa");

  // The copy holds a, b, a and event just a, b: the removed list need not occur as a whole.
  event -= copy;
  EXPECT_EQ(event, nullptr);
  EXPECT_FALSE(Action(std::shared_ptr<Action::Target>()));
}

TEST_F(Callbacks, GiveTheLastResult) {
  Callback<int(int)> compute;
  EXPECT_EQ(compute(3), 0);
  compute += [](int n) { return n + 1; };
  compute += [](int n) { return n * 2; };
  // Both targets get the 3 itself, not each other's result, so this is 3 * 2 and not 4 * 2.
  EXPECT_EQ(compute(3), 6);
}

TEST_F(Callbacks, WhileFiringRemovedTargetsAreSkippedAndAddedOnesWait) {
  Action once;
  once = [&] {
    // From once, a, b, b this target removes itself, a and the last b, then adds c. The first
    // firing still reaches one b, and the second runs b and c.
    event -= std::exchange(once, nullptr);
    event -= a;
    event -= b;
    event += c;
  };
  event = once;
  for (const Action& target : {a, b, b}) event += target;
  event();
  EXPECT_EQ(calls, "b");
  event();
  EXPECT_EQ(calls, "bbc");
}

TEST_F(Callbacks, ARemovalInANestedCallHoldsForTheOuterOne) {
  bool nested = false;
  event += [&] {
    if (std::exchange(nested, true)) {
      // Runs in the inner call, which then goes on to b. Back in the outer call a is skipped too
      // and b runs again.
      event -= a;
    } else {
      event();
    }
  };
  event += a;
  event += b;
  event();
  EXPECT_EQ(calls, "bb");
}

TEST_F(Callbacks, MayBeDestroyedWhileFiringAndRemovalsStillHold) {
  auto owned = std::make_unique<Action>();
  *owned += [&] {
    *owned -= a;
    // The Action goes away while its first target runs, so the rest of the firing must not depend
    // on it.
    owned.reset();
  };
  *owned += a;
  *owned += b;
  (*owned)();
  EXPECT_EQ(calls, "b");
}

TEST_F(Callbacks, OnlyNotifyGoesOnAfterAFailure) {
  event += [] { throw Error(ErrorKind::Argument, "bad {}", 7); };
  event += a;
  EXPECT_THROW(event(), Error);
  EXPECT_EQ(calls, "");
  event.Notify();
  EXPECT_EQ(calls, "a");
  EXPECT_THAT(log.TakeErrors(), ElementsAre("ArgumentError: bad 7"));
}

}  // namespace
}  // namespace kv

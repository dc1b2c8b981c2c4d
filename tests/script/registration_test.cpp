/*
 * Checks the run that works through lists of binding functions on a worker thread while the main
 * thread steps on. Entries made from Mark add a letter to order, which shows what ran, in what
 * order and whether it was off the main thread. RunLists starts the server and steps until
 * registering ends, so the lists have to be offered before it.
 */
#include "script/registration.h"

#include <algorithm>
#include <lua.hpp>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/main_thread.h"
#include "script/server.h"
#include "support/engine.h"

namespace kv {
namespace {

using script::BindList;
using script::OfferBindList;
using script::RegistrationRun;

std::string order;  // written by the worker, read once the run is over

template <char kMark>
void Mark(lua_State*) {
  order += MainThread::IsCurrent() ? '!' : kMark;
}

class Registration : public Engine {
 protected:
  void RunLists() {
    server.Init([this](int value) { progress.push_back(value); }, [this] { ++completions; },
                script::Server::kBasicFlags);
    StepUntil([this] { return !server.IsRegistering(); });
    Step(2);
  }

  script::Server server;
  std::vector<int> progress;
  int completions = 0;
};

TEST_F(Registration, RunsTheListsInOrderOffTheMainThread) {
  // The custom list is offered first, yet the engine's entries, a and b, have to run before it.
  OfferBindList("BindCustom", [] { return BindList{Mark<'c'>, Mark<'d'>}; });
  OfferBindList("BindEngine", [] { return BindList{Mark<'a'>, Mark<'b'>}; });
  RunLists();
  EXPECT_EQ(order, "abcd");
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 100);
}

TEST_F(Registration, AnEntryThatRaisesEndsTheRunWithStatusOne) {
  OfferBindList("BindEngine", [] {
    return BindList{Mark<'a'>, [](lua_State*) { throw Error(ErrorKind::Argument, "broken"); },
                    Mark<'b'>};
  });
  RunLists();
  EXPECT_EQ(order, "a");
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Application::ExitCode(), 1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));
}

TEST_F(Registration, AValueLeftOnTheStackIsReportedOnce) {
  OfferBindList("BindDll", [] { return BindList{[](lua_State* l) { lua_newtable(l); }}; });
  RunLists();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Some function not remove temp value")));
}

TEST_F(Registration, ClosingMeanwhileWaitsForTheWorkerAndNeverCompletes) {
  OfferBindList("BindEngine", [] { return BindList(20'000, Mark<'a'>); });
  server.Init(
      nullptr, [this] { ++completions; }, script::Server::kBasicFlags);
  // Close returns only after the worker has run all 20,000 entries, so order can be read without a
  // race. The steps that follow would show a late completion.
  server.Close();
  EXPECT_EQ(order.size(), 20'000U);
  Step(60);
  EXPECT_EQ(completions, 0);
}

TEST(RegistrationProgress, IsWorkedOutInSinglePrecision) {
  // The results fit 2 plus the whole part of 98 * done / total: 11 gives 0.99 and so 2, 12 gives
  // 1.08 and so 3. One of 98 would be exactly 1 and give 3, but rounding leaves it at 2.
  EXPECT_EQ(RegistrationRun::ProgressAfter(11, 1086), 2);
  EXPECT_EQ(RegistrationRun::ProgressAfter(12, 1086), 3);
  EXPECT_EQ(RegistrationRun::ProgressAfter(1085, 1086), 99);
  EXPECT_EQ(RegistrationRun::ProgressAfter(1, 98), 2);
}

}  // namespace
}  // namespace kv

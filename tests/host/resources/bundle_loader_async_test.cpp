/*
 * Sets the loader's asynchronous loads against each other and against unloads, resets, errors and
 * its own destruction. Scripts make the requests with callbacks that note their answers in order.
 * The C++ side then steps frames until enough answers are in, and reads reference counts and open
 * bundles to see who still holds what. Requests that wait for the same path share one reference,
 * whereas a request answered from the cache takes its own.
 */
#include "bundle_loader_fixture.h"

namespace kv {
namespace {

TEST_F(BundleLoader, RequestsForOnePathShareOneLoadAndOneReference) {
  Start();
  Run(R"(loader:LoadAsync('b.txt', note(1))
         loader:StartLoadAsset('b.txt', note(2))
         loader:LoadAsync('b.txt', nil)
         loader:LoadAsync('b.txt', note(3))
         loader:LoadAsync('c.txt', function() gotC = true end)
         loader:LoadAsync('unlisted', note('u'))
         assert(table.concat(answers) == 'u=nil'))");
  // An unlisted path is answered before the call returns, and the request without a callback adds
  // no answer, which makes four. Waiting for c.txt as well makes the number of open bundles
  // certain: b.ab, c.ab, d.ab and the shaders.
  StepUntil([&] { return Eval<bool>("gotC == true"); });
  EXPECT_EQ(TakeAnswers(4), "u=nil 1=B 2=B 3=B");
  EXPECT_EQ(Count("b.ab"), 1);
  EXPECT_EQ(OpenBundles(), 4);

  Run("loader:LoadAsync('b.txt', note(4)); assert(answers[1] == '4=B')");
  EXPECT_EQ(Count("b.ab"), 2);
}

TEST_F(BundleLoader, GivingACachedAnswerBackAtOnceSparesItsOtherHolder) {
  Start();
  // The cached request must take its reference before it calls back. The count then goes from 1 to
  // 2 and back to 1. Were it taken afterwards, the unload would reach 0 and destroy the asset that
  // `b` still holds.
  Run(R"(local b = loader:LoadAsset('b.txt')
         loader:LoadAsync('b.txt', function() loader:UnLoadAsset('b.txt') end)
         assert(alive(b)))");
  EXPECT_EQ(Count("b.ab"), 1);
}

TEST_F(BundleLoader, APathThatNeedsCompletingIsDeliveredButNotCached) {
  Start({{"p.ab", {{"p.png", PlainPng(3, 3)}}}});
  for (int i = 1; i <= 2; ++i) {
    // 'p' is completed to 'p.png', and the second request again has no answer at once. Both still
    // count as references.
    Run("loader:LoadAsync('p', function(p) answers[1] = p.width end); assert(#answers == 0)");
    EXPECT_EQ(TakeAnswers(1), "3");
    EXPECT_EQ(Count("p.ab"), i);
  }
}

TEST_F(BundleLoader, FailedOpensAndCyclesStillGetOneAnswer) {
  Start({{"x.ab", {{"x.txt", "X"}}, {"y.ab"}}, {"y.ab", {{"y.txt", "Y"}}, {"x.ab"}}});
  Run("loader:LoadAsync('x.txt', note('x'))");
  EXPECT_EQ(TakeAnswers(1), "x=X");

  // d.ab has not been opened yet, so the damage is met when b.ab asks for it. The second round
  // fails without trying d.ab again, which is why a single warning is logged, but each request for
  // b.txt still adds its reference.
  folder.Write(FileOf("d.ab"), "damaged");
  for (int i = 1; i <= 2; ++i) {
    Run("loader:LoadAsync('b.txt', note('b')); assert(#answers == 0)");
    EXPECT_EQ(TakeAnswers(1), "b=nil");
    EXPECT_EQ(Count("b.ab"), i);
  }
  EXPECT_EQ(log.Count("load ab fail:d.ab"), 1);
  EXPECT_FALSE(Loader().IsOpen("b.ab"));
}

TEST_F(BundleLoader, TheFirstCallbackMayDoAnythingToTheLoader) {
  Start();
  // Two requests share one load, and the first callback does the deed before the second is
  // answered. A new request made there is answered after the one already waiting, and an unload
  // drops the shared reference, so the other gets nil. Init and destruction discard the waiting
  // request altogether. Destroying the loader has to be the last case, because every round begins
  // by calling Init on it.
  const std::tuple<std::string, int, std::string> cases[] = {
      {"loader:LoadAsync('b.txt', note('again'))", 2, "next=B again=B"},
      {"loader:UnLoadAsset('b.txt')", 1, "next=nil"},
      {"error('raised')", 1, "next=B"},
      {"loader:Init(); loader:LoadAsync('b.txt', note('anew'))", 1, "anew=B"},
      {"Engine.Object.DestroyImmediate(loader); note('gone')()", 1, "gone=nil"},
  };
  for (const auto& [deed, count, answers] : cases) {
    Run("loader:Init(); loader:LoadAsync('b.txt', function() " + deed + " end)");
    Run("loader:LoadAsync('b.txt', note('next'))");
    EXPECT_EQ(TakeAnswers(count), answers) << deed;
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("raised")));
}

TEST_F(BundleLoader, AnUnloadInMidFlightGivesNoneUnlessThePathIsAskedForAgain) {
  Start();
  Run("loader:LoadAsync('b.txt', note(1)); loader:UnLoadAsset('b.txt')");
  EXPECT_EQ(TakeAnswers(1), "1=nil");
  EXPECT_EQ(OpenBundles(), 1);

  // The second request arrives while the load is still running and takes a new reference, so the
  // load is kept and both callbacks get the asset.
  Run(R"(loader:LoadAsync('b.txt', note(1)); loader:UnLoadAsset('b.txt')
         loader:LoadAsync('b.txt', note(2)))");
  EXPECT_EQ(TakeAnswers(2), "1=B 2=B");
  EXPECT_EQ(Count("b.ab"), 1);
}

TEST_F(BundleLoader, AnInactiveLoaderAnswersWithNone) {
  Start();
  Run("loader:LoadAsync('b.txt', note('before')); loader.sceneObject:SetActive(false)");
  Run("loader:LoadAsync('c.txt', note('after'))");
  // The later request is answered first: it is refused as it is made, while the one already
  // waiting hears in a later frame.
  EXPECT_EQ(TakeAnswers(2), "after=nil before=nil");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

TEST_F(BundleLoader, SceneBundlesReportOnceEachAndShareTheirOpens) {
  Start({{"s.ab", {{"s.scene", R"({"objects": []})"}}, {"c.ab"}}});
  // The number of bundles is passed on at once, before any of them reports, so a caller can set up
  // its progress first. It is 3 here: s.ab, c.ab and the d.ab that c.ab needs.
  Run(R"(function load()
           loader:LoadSceneAb('s.scene', 0, function(n) total = n end, note('up'))
         end
         load(); assert(total == 3 and #answers == 0)
         loader:LoadAsync('c.txt', function(c) text = c.text end))");
  EXPECT_EQ(TakeAnswers(3), "up=nil up=nil up=nil");
  StepUntil([&] { return Eval<bool>("text == 'C'"); });
  EXPECT_EQ(OpenBundles(), 4);
  // Everything is open by now, so the three reports come during the call itself.
  Run("load(); assert(#answers == 3)");

  EXPECT_THAT(ErrorOf("loader:LoadSceneAb('s', 0, print, print)"), HasSubstr("no key"));
  EXPECT_THAT(log.Lines(), Contains("s"));
  EXPECT_THAT(ErrorOf("loader:LoadSceneAb('s.scene', 0, print, nil)"), HasSubstr("onUpdate"));
  // Only the two successful calls count. A name without a key and a missing onUpdate both fail
  // before a reference is taken.
  EXPECT_EQ(Count("s.ab"), 2);
}

// A synchronous load meets the others at each of their steps, and then a reset stops them. A step
// lets the workers finish what they were given, so every run takes the same steps.
TEST_F(BundleLoader, AResetAtAnyStepOfTheLoadsLeavesNothingOpenAndNoAnswerAfterIt) {
  Start({{"s.ab", {{"s.scene", R"({"objects": []})"}}, {"c.ab", "d.ab"}}});
  // `once` raises an error if a tag is answered twice, and `due` counts the scene reports still to
  // come, so a surplus report would take it below zero.
  Run(R"(function begin()
           due, answered = 0, {}
           local function once(tag)
             return function(asset)
               assert(not answered[tag], tag .. ' twice')
               answered[tag] = asset and asset.text or 'nil'
             end
           end
           loader:LoadAsync('b.txt', once('b'))
           loader:LoadAsync('c.txt', once('c'))
           loader:StartLoadAsset('b.txt', once('b again'))
           loader:LoadSceneAb('s.scene', 0, function(n) due = due + n end,
                              function() due = due - 1; assert(due >= 0) end)
           loader:LoadAsync('b2.txt', once('b2'))
         end
         function answers() local n = 0 for _ in pairs(answered) do n = n + 1 end return n end)");
  constexpr int kMostSteps = 40;
  int steps = 0;
  // Each run starts afresh and goes one step further than the last before it is reset. The loop
  // ends with the run in which all four answers and all scene reports had come.
  for (bool allAnswered = false; !allAnswered; ++steps) {
    ASSERT_LT(steps, kMostSteps);
    Run("loader:Init(); begin()");
    for (int i = 0; i < steps; ++i) {
      Workers::WaitUntilIdle();
      Step();
    }
    allAnswered = Eval<int>("answers()") == 4 && Eval<int>("due") == 0;
    // Noted before the synchronous load, so an answer set off by that load or by the reset would
    // show up as a difference below.
    const auto before = Eval<std::string>("table.concat({answers(), due}, ' ')");
    Run("assert(loader:LoadAsset('c.txt').text == 'C')");  // overtakes what is under way
    Run("loader:Reset()");
    EXPECT_EQ(OpenBundles(), 0) << steps;
    for (const char* bundle : {"b.ab", "c.ab", "d.ab", "s.ab", "allshader.ab"}) {
      EXPECT_EQ(Count(bundle), 0) << bundle << " after " << steps;
    }
    // Jobs handed out before the reset may finish only now. Their results must neither open a
    // bundle nor reach a callback.
    LetWorkersCatchUp();
    Step(3);
    EXPECT_EQ(Eval<std::string>("table.concat({answers(), due}, ' ')"), before) << steps;
    EXPECT_EQ(OpenBundles(), 0) << steps;
  }
  EXPECT_GT(steps, 3) << "the loads took too few steps to stop them in between";
  EXPECT_EQ(Eval<std::string>("answered.b .. answered['b again'] .. answered.c .. answered.b2"),
            "BBCB2");
}

TEST_F(BundleLoader, DelayFiresOnceUnlessReset) {
  Start();
  Run("loader:Delay(0.5, note('first')); loader:Delay(1, note('second'))");
  Advance(0.4s);
  EXPECT_EQ(Eval<int>("#answers"), 0);
  Advance(0.2s);
  // 0.6 seconds have passed, so the first delay has fired and the second, due at 1, is dropped.
  // The further second would have revealed it.
  Run("loader:Reset()");
  Advance(1s);
  EXPECT_EQ(TakeAnswers(1), "first=nil");
}

}  // namespace
}  // namespace kv

/*
 * Checks the push wrapper against a fake plug-in class by looking at the arguments it sends to
 * Java and by answering the listeners it hands over. Tag and token calls go to the plug-in at
 * once, alias calls are first posted to the activity's UI thread, and the fixture only keeps those
 * runnables until a test runs them. Answers are given from a second thread to show where the
 * callbacks run.
 */
#include "host/platform/um_push.h"

#include <thread>

#include "host/platform/kv_android_sender.h"
#include "support/fake_android.h"
#include "support/game.h"

namespace kv {
namespace {

constexpr std::string_view kPush = UMPush::kPushClass;

// Where the push service answers.
template <class Step>
std::thread::id OnAnotherThread(Step step) {
  std::thread::id id;
  // The lambda can hold references to the locals because the thread is joined before they go away.
  // The join also makes what the step wrote visible to the caller, so tests read it without a
  // lock.
  std::thread thread([&] {
    id = std::this_thread::get_id();
    step();
  });
  thread.join();
  return id;
}

class Push : public Game {
 protected:
  void SetUp() override {
    android.Return(KvSDK::KvAndroidSender::kReceiverClass, "HideSplash", {});
    android.Activity();
    for (const char* method : {"GetDeviceToken", "AddTag", "DeleteTag", "ListTag", "AddAlias",
                               "SetAlias", "DeleteAlias"}) {
      android.Return(kPush, method, {});
    }
    // Nothing runs here: the runnable is stored, which lets a test look at the state between the
    // call and its execution.
    android.On(FakeAndroid::kActivity, "runOnUiThread", [this](auto args) {
      posted.push_back(args[0]);
      return AndroidValue();
    });
  }

  // The listener that the only call of the method was given.
  AndroidValue ListenerOf(std::string_view method) const {
    const auto calls = android.CallsOf(method);
    EXPECT_EQ(calls.size(), 1) << method;
    // EXPECT_EQ does not leave the function, and ASSERT_EQ cannot be used in one that returns a
    // value, so the empty case needs this guard in front of calls[0].
    return calls.empty() ? AndroidValue() : calls[0].args.back();
  }

  FakeAndroid& android = FakeAndroid::Install();
  std::vector<AndroidValue> posted;  // for the UI thread
};

TEST_F(Push, ScriptsAddAndDeleteTagsAndHearNothingBack) {
  Run(R"(
    KwNotification.AddTag("vip", function() heard = true end)
    KwNotification.DeleteTag("新手", function() heard = true end)
    KwNotification.GetTags())");
  EXPECT_EQ(android.CallsOf("AddTag")[0].args[0], AndroidValue(std::string("vip")));
  EXPECT_EQ(android.CallsOf("DeleteTag")[0].args[0], AndroidValue(std::string("新手")));
  EXPECT_EQ(FakeAndroid::InterfaceOf(ListenerOf("AddTag")), AndroidRemainListener::kInterface);
  EXPECT_EQ(FakeAndroid::InterfaceOf(ListenerOf("DeleteTag")), AndroidRemainListener::kInterface);
  EXPECT_EQ(FakeAndroid::InterfaceOf(ListenerOf("ListTag")), AndroidTagsListener::kInterface);
  EXPECT_EQ(android.CallsOf("ListTag")[0].args.size(), 1);

  OnAnotherThread([&] {
    const std::vector<AndroidValue> answer = {std::int32_t{UMPush::SUCCESS}, std::int32_t{3}};
    FakeAndroid::Invoke(ListenerOf("AddTag"), "OnRemain", answer);
    FakeAndroid::Invoke(ListenerOf("ListTag"), "OnTag", {std::string("vip")});
  });
  Step(2);
  // Comparing with true turns an unset heard into false, so Eval gets a boolean. The steps before
  // it give a queued answer the chance to arrive.
  EXPECT_FALSE(Eval<bool>("heard == true"));
}

TEST_F(Push, ListenersForwardTheAnswersOnTheServicesThread) {
  std::vector<std::string> heard;
  std::thread::id heardOn;
  UMPush::AddTag("vip", [&](std::int32_t stCode, std::int32_t remain) {
    heard.push_back(fmt::format("remain {} {}", stCode, remain));
    heardOn = std::this_thread::get_id();
  });
  UMPush::GetDeviceToken([&](std::int32_t stCode, const std::string& token) {
    heard.push_back(fmt::format("token {} {}", stCode, token));
  });
  const std::thread::id service = OnAnotherThread([&] {
    FakeAndroid::Invoke(ListenerOf("AddTag"), "OnRemain",
                        {std::int32_t{UMPush::SUCCESS}, std::int32_t{3}});
    FakeAndroid::Invoke(ListenerOf("GetDeviceToken"), "OnDeviceToken",
                        {std::int32_t{UMPush::ERROR}, std::string("Ah0d-8")});
  });
  EXPECT_THAT(heard, ElementsAre("remain 200 3", "token 0 Ah0d-8"));
  // The callback runs directly on the thread that delivers the answer, without a hop to the game
  // thread, so callers must guard what they share with it.
  EXPECT_EQ(heardOn, service);
  EXPECT_EQ(FakeAndroid::InterfaceOf(ListenerOf("GetDeviceToken")),
            AndroidTokenListener::kInterface);

  // The AddTag listener knows OnRemain with two values; another method name or a missing value
  // raises an Error.
  EXPECT_THROW(FakeAndroid::Invoke(ListenerOf("AddTag"), "hashCode", {}), Error);
  EXPECT_THROW(FakeAndroid::Invoke(ListenerOf("AddTag"), "OnRemain", {std::int32_t{1}}), Error);
}

TEST_F(Push, TheTagsAreThePiecesBetweenCommas) {
  // Empty pieces are kept, so n commas give n + 1 tags. An empty or null answer therefore arrives
  // as one empty tag and not as an empty list.
  const struct {
    AndroidValue result;
    std::vector<std::string> tags;
  } kCases[] = {
      {std::string("vip,新手,guild"), {"vip", "新手", "guild"}},
      {std::string("a,,b"), {"a", "", "b"}},
      {std::string(",a,"), {"", "a", ""}},
      {std::string(""), {""}},
      {std::monostate(), {""}},
  };
  std::vector<std::vector<std::string>> heard;
  for (const auto& each : kCases) {
    UMPush::GetTags([&](const std::vector<std::string>& tags) { heard.push_back(tags); });
    // ListTag is called once per case, so the latest listener is taken from the back; ListenerOf
    // accepts just one call.
    FakeAndroid::Invoke(android.CallsOf("ListTag").back().args[0], "OnTag", {each.result});
    EXPECT_EQ(heard.back(), each.tags);
  }
  EXPECT_EQ(heard.size(), std::size(kCases));
}

TEST_F(Push, AliasesAreSetOnTheUiThreadAfterTheCallReturns) {
  std::vector<std::int32_t> codes;
  UMPush::AddAlias("player-42", "uid", [&](std::int32_t stCode) { codes.push_back(stCode); });
  UMPush::SetAlias("player-42", "uid", nullptr);
  UMPush::DeleteAlias("player-41", "uid", nullptr);
  EXPECT_THAT(android.CallsOf("AddAlias"), IsEmpty());
  ASSERT_EQ(posted.size(), 3);

  const std::thread::id ui = OnAnotherThread([&] {
    for (const AndroidValue& runnable : posted) FakeAndroid::Run(runnable);
  });
  for (const char* method : {"AddAlias", "SetAlias", "DeleteAlias"}) {
    const auto calls = android.CallsOf(method);
    ASSERT_EQ(calls.size(), 1) << method;
    EXPECT_EQ(calls[0].thread, ui);
    ASSERT_EQ(calls[0].args.size(), 3);
    EXPECT_EQ(calls[0].args[0],
              AndroidValue(std::string(method[0] == 'D' ? "player-41" : "player-42")));
    EXPECT_EQ(calls[0].args[1], AndroidValue(std::string("uid")));
    EXPECT_EQ(FakeAndroid::InterfaceOf(calls[0].args[2]), AndroidAliasListener::kInterface);
  }
  FakeAndroid::Invoke(ListenerOf("AddAlias"), "OnAlias", {std::int32_t{UMPush::SUCCESS}});
  // SetAlias was given no callback, yet its listener has to take the answer quietly; codes holds
  // one 200, from AddAlias.
  FakeAndroid::Invoke(ListenerOf("SetAlias"), "OnAlias", {std::int32_t{UMPush::SUCCESS}});
  EXPECT_THAT(codes, ElementsAre(200));
}

TEST_F(Push, WhatThePlugInThrowsIsLoggedWithItsMessageAlone) {
  android.Throw(kPush, "AddTag", "java.lang.IllegalStateException: not registered");
  // SetAlias fails already while posting, so its own exception is not reached until runOnUiThread
  // is answered again below.
  android.Throw(FakeAndroid::kActivity, "runOnUiThread", "java.lang.RuntimeException: no looper");
  android.Throw(kPush, "SetAlias", "java.lang.IllegalStateException: on the UI thread");
  bool heard = false;
  UMPush::AddTag("vip", [&](std::int32_t, std::int32_t) { heard = true; });
  UMPush::SetAlias("player-42", "uid", nullptr);
  EXPECT_THAT(log.TakeErrors(), ElementsAre("java.lang.IllegalStateException: not registered",
                                            "java.lang.RuntimeException: no looper"));
  EXPECT_FALSE(heard);

  // What fails on the UI thread stays there.
  android.On(FakeAndroid::kActivity, "runOnUiThread", [this](auto args) {
    posted.push_back(args[0]);
    return AndroidValue();
  });
  UMPush::SetAlias("player-42", "uid", nullptr);
  // The throwing runOnUiThread stored nothing, so index 0 is the runnable of the last SetAlias.
  OnAnotherThread([&] { FakeAndroid::Run(posted.at(0)); });
  EXPECT_EQ(android.CallsOf("SetAlias").size(), 1);
}

TEST(PushWithoutThePlugIn, EveryCallFails) {
  FakeAndroid& android = FakeAndroid::Install();
  android.Activity();
  EXPECT_THROW(UMPush::GetTags(nullptr), AndroidException);
  // An answer supplied after the first failure does not help: GetTags still throws and no call is
  // recorded.
  android.Return(kPush, "ListTag", {});
  EXPECT_THROW(UMPush::GetTags(nullptr), AndroidException);
  EXPECT_THROW(UMPush::AddAlias("a", "b", nullptr), AndroidException);
  EXPECT_THAT(android.Calls(), IsEmpty());
}

}  // namespace
}  // namespace kv

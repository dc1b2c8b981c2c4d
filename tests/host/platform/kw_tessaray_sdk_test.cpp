/*
 * Feeds report strings of the form key:value;key:value to the SDK singleton and checks which
 * values a registered Lua function receives. The fixture's note function records each call and
 * calls() returns and clears the record, so a check sees only what came since the last one. A
 * successful initialisation is remembered for a function registered later; an early login report
 * is dropped.
 */
#include "host/platform/kw_tessaray_sdk.h"

#include "host/platform/kv_android_sender.h"
#include "support/fake_android.h"
#include "support/game.h"

namespace kv {
namespace {

// The scripts hand the SDK's reports on; `calls()` tells what the registered function heard.
class PublisherSdk : public Game {
 protected:
  void SetUp() override {
    FakeAndroid::Install().Return(KvSDK::KvAndroidSender::kReceiverClass, "HideSplash", {});
    // table.concat raises an error on booleans, so the status has to arrive as the text "true".
    Run(R"(
      sdk = KwTessaraySdk.Instance()
      heard = {}
      function note(...) heard[#heard + 1] = table.concat({...}, '|') end
      function calls()
        local all = table.concat(heard, ' ')
        heard = {}
        return all
      end)");
  }
};

TEST_F(PublisherSdk, TheValuesOfTheReportGoToTheFunctionInOrder) {
  // Keys are dropped and an empty value keeps its place, so "a:;b:c" gives "|c". A second colon
  // ends the value, which leaves "https" of the address.
  const struct {
    const char* message;
    const char* heard;
  } kCases[] = {
      {"event:onGetSDKInitStatus;status:true", "onGetSDKInitStatus|true"},
      {"event:onLogin;uid:42;token:xyz", "onLogin|42|xyz"},
      {"event:onPay;url:https://pay.example/x", "onPay|https"},
      {"a:;b:c", "|c"},
      {"event:名字", "名字"},
  };
  Run("sdk:SetLuaCallBack(note)");
  for (const auto& each : kCases) {
    Run(fmt::format("sdk:HandleTessaraySdkCallback([[{}]])", each.message));
    EXPECT_EQ(Eval<std::string>("calls()"), each.heard) << each.message;
  }
  EXPECT_TRUE(Eval<bool>("KwTessaraySdk.Instance() == sdk"));
}

TEST_F(PublisherSdk, ASuccessfulInitialisationBeforeTheFunctionIsToldToIt) {
  Run("sdk:HandleTessaraySdkCallback('event:onLogin;uid:42')");
  Run("sdk:HandleTessaraySdkCallback('event:onGetSDKInitStatus;status:true')");
  EXPECT_EQ(Eval<std::string>("calls()"), "");
  Run("sdk:SetLuaCallBack(function(...) print('told') note(...) end)");
  EXPECT_EQ(Eval<std::string>("calls()"), "onGetSDKInitStatus|true");
  // "told" comes first because the function is called inside SetLuaCallBack, before that logs its
  // own line.
  EXPECT_THAT(std::vector(log.Lines().end() - 2, log.Lines().end()),
              ElementsAre("told", "regist call back"));

  // Reporting the success does not use it up: a function set after nil hears it again.
  Run("sdk:SetLuaCallBack(nil); sdk:SetLuaCallBack(note)");
  EXPECT_EQ(Eval<std::string>("calls()"), "onGetSDKInitStatus|true");
}

TEST_F(PublisherSdk, OnlyTheStatusTrueCountsAsSuccess) {
  for (const char* message :
       {"event:onGetSDKInitStatus;status:True", "event:onGetSDKInitStatus;status:false",
        "event:onGetSDKInitStatus", "event:onGetSDKInitStatus;status: true"}) {
    Run(fmt::format("sdk:HandleTessaraySdkCallback('{}')", message));
  }
  Run("sdk:SetLuaCallBack(note)");
  EXPECT_EQ(Eval<std::string>("calls()"), "");
  Run("sdk:HandleTessaraySdkCallback('event:onGetSDKInitStatus;status:false')");
  EXPECT_EQ(Eval<std::string>("calls()"), "onGetSDKInitStatus|false");
}

TEST_F(PublisherSdk, APieceWithoutAColonFailsTheWholeReport) {
  Run("sdk:SetLuaCallBack(note)");
  // A trailing semicolon leaves an empty last piece, and an empty message is one empty piece; both
  // lack the colon.
  for (const char* message : {"event:onLogin;uid", "", "event:onLogin;"}) {
    EXPECT_THAT(ErrorOf(fmt::format("sdk:HandleTessaraySdkCallback('{}')", message)),
                HasSubstr("has no \":\""))
        << message;
  }
  // The message is logged before it is split, hence three lines, yet nothing of a broken report is
  // delivered, not even its valid event.
  EXPECT_EQ(Eval<std::string>("calls()"), "");
  EXPECT_EQ(log.Count("receive message:"), 3);
}

TEST_F(PublisherSdk, TheLogShowsTheEventButNoOtherValue) {
  Run("sdk:HandleTessaraySdkCallback('event:onLogin;uid:42;token:s3cr3t-t0ken')");
  ErrorOf("sdk:HandleTessaraySdkCallback('event:onLogin;s3cr3t;')");
  EXPECT_EQ(log.Count("receive message:event:onLogin;uid:***;token:***"), 1);
  // A piece without a colon is masked whole, as it has no key to show.
  EXPECT_EQ(log.Count("receive message:event:onLogin;***;"), 1);
  EXPECT_EQ(log.Count("s3cr3t"), 0);
}

TEST_F(PublisherSdk, TheIosEntryPointsDoNothing) {
  Run(R"(
    sdk:IOSLogin(); sdk:IOSLogout(); sdk:IOSUpdateRoleInfo('{"level": 3}', 2)
    assert(KwIOSUtil.Instance == nil))");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("KwIOSUtil Instance Is Null!!!")));
  EXPECT_EQ(Eval<std::string>("calls()"), "");
}

}  // namespace
}  // namespace kv

/*
 * Checks how script and C++ calls to a static Java method reach Android, using a fake that records
 * calls and gives prepared answers. A method has to be given an answer with Return before it can
 * be called; without one the fake raises Java's missing-class or missing-method error. The tests
 * then compare the recorded arguments, the number of class bindings and the logged errors.
 */
#include "host/platform/kv_android_interface.h"

#include "host/platform/kv_android_sender.h"
#include "support/fake_android.h"
#include "support/game.h"

namespace kv {
namespace {

using KvSDK::KvAndroidSender;
using testing::StartsWith;

constexpr std::string_view kReceiver = KvAndroidSender::kReceiverClass;

class AndroidCalls : public Game {
 protected:
  // The scripts call HideSplash when they start. Without an answer that call would log errors
  // among those the tests compare.
  void SetUp() override { android.Return(kReceiver, "HideSplash", {}); }

  // Gives one list of arguments for each call, in call order, and checks on the way that the
  // receiver class was the target.
  std::vector<std::vector<AndroidValue>> ArgumentsOf(std::string_view method) const {
    std::vector<std::vector<AndroidValue>> calls;
    for (const FakeAndroid::CallRecord& call : android.CallsOf(method)) {
      EXPECT_EQ(call.target, kReceiver);
      calls.push_back(call.args);
    }
    return calls;
  }

  FakeAndroid& android = FakeAndroid::Install();
};

TEST_F(AndroidCalls, ValuesReachTheStaticMethodInOrder) {
  android.Return(kReceiver, "Ping", {});
  Run(R"(KvAndroidInterface.CallJavaFunction("Ping")
         KvAndroidInterface.CallJavaFunction("Ping", "文字😀", 3, true, nil, {"a", "b"}, 2.5))");
  // No list and an empty list both arrive as a call without arguments.
  KvAndroidInterface::callJava("Ping", std::nullopt);
  KvAndroidInterface::callJava("Ping", std::vector<ScriptValue>{});

  // Script numbers arrive as doubles, so 3 becomes 3.0; nil becomes the empty alternative and a
  // table of texts a list of strings.
  const std::vector<AndroidValue> six = {
      std::string("文字😀"), 3.0, true, std::monostate(), std::vector<std::string>{"a", "b"}, 2.5};
  EXPECT_THAT(ArgumentsOf("Ping"), ElementsAre(IsEmpty(), six, IsEmpty(), IsEmpty()));
  // Four calls of Ping share one binding of the class.
  EXPECT_EQ(android.Bindings(kReceiver), 1);
}

// A script is stopped when no overload takes seven values, a C++ caller by the thrown Error.
// Neither way reaches Android or logs a call.
TEST_F(AndroidCalls, MoreThanSixValuesAreRefusedBeforeAnyCall) {
  android.Return(kReceiver, "Ping", {});
  EXPECT_THAT(ErrorOf("KvAndroidInterface.CallJavaFunction('Ping', 1, 2, 3, 4, 5, 6, 7)"),
              HasSubstr("No matched override function to call"));
  const std::vector<ScriptValue> seven(7, ScriptValue(1));
  try {
    KvAndroidInterface::callJava("Ping", seven);
    ADD_FAILURE() << "seven values were taken";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), "Error : if more than 6 params, plese put then into a structure");
  }
  EXPECT_THAT(android.CallsOf("Ping"), IsEmpty());
  EXPECT_EQ(log.Count("function name"), 0);
}

TEST_F(AndroidCalls, FailuresOnTheAndroidSideAreLoggedAndTheScriptGoesOn) {
  android.Throw(kReceiver, "Broken", "java.lang.IllegalStateException: not now");
  Run(R"(KvAndroidInterface.CallJavaFunction("Missing")
         KvAndroidInterface.CallJavaFunction("Broken", "x", 2)
         KvAndroidInterface.CallJavaFunction("Ping", print)
         went_on = true)");
  EXPECT_TRUE(Eval<bool>("went_on"));
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre(
          StartsWith("function name : Missingarg length : 0\n"
                     "java.lang.NoSuchMethodError: com.quillmoor.util.KvCSReceiver.Missing"),
          HasSubstr("NoSuchMethodError"),
          StartsWith("function name : Brokenarg length : 2\n"
                     "java.lang.IllegalStateException: not now\n"
                     "\tat com.quillmoor.util.KvCSReceiver\n"),
          HasSubstr("IllegalStateException"), StartsWith("function name : Pingarg length : 1\n"),
          HasSubstr("cannot be passed to Android")));
}

// Without the scripts, whose start would hide the splash screen.
TEST_F(AndroidCalls, TheClassIsBoundAgainAfterAFailureOrADisposal) {
  // Replaces the fixture's fake by one that knows no classes, so the first call below fails while
  // binding.
  FakeAndroid& bare = FakeAndroid::Install();
  KvAndroidInterface::CallJavaFunction("Ping");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("function name : Pingarg length : 0\n"
                                                       "java.lang.ClassNotFoundException: " +
                                                       std::string(kReceiver)),
                                            HasSubstr("ClassNotFoundException")));

  bare.Return(kReceiver, "Ping", {});
  KvAndroidInterface::CallJavaFunction("Ping");
  KvAndroidInterface::CallJavaFunction("Ping");
  // The failed binding was not kept: the next call binds afresh, and the one after it reuses that.
  // DisposeAll drops it, so the third successful call makes the second binding.
  EXPECT_EQ(bare.Bindings(kReceiver), 1);
  KvAndroidInterface::DisposeAll();
  KvAndroidInterface::CallJavaFunction("Ping");
  EXPECT_EQ(bare.Bindings(kReceiver), 2);
  EXPECT_EQ(bare.CallsOf("Ping").size(), 3);
}

TEST_F(AndroidCalls, TheFacadeCanBeMadeAndItsDebugLogDoesNothing) {
  Run("assert(KvAndroidInterface() ~= nil); KvAndroidInterface.DebugLog('hello')");
  EXPECT_EQ(log.Count("hello"), 0);
}

}  // namespace
}  // namespace kv

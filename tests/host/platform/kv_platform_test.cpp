/*
 * Puts questions to the script-side platform functions through Lua expressions and compares the
 * answers with fixed values, or with what this Linux machine itself shows. A fake Android stands
 * in for Java, so the clipboard test can script an answer or an exception and count the calls.
 * Errors are drained from the log after a step that should raise them, which keeps one step's
 * errors out of the next check.
 */
#include "host/platform/kv_platform.h"

#include <arpa/inet.h>

#include "engine/base/files.h"
#include "host/platform/kv_android_sender.h"
#include "support/fake_android.h"
#include "support/game.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::Not;
using testing::StartsWith;

class Platform : public Game {
 protected:
  // HideSplash must have an answer before the first Eval or Run, because starting the game may
  // call it.
  void SetUp() override {
    android.Return(KvSDK::KvAndroidSender::kReceiverClass, "HideSplash", {});
  }

  FakeAndroid& android = FakeAndroid::Install();
};

TEST_F(Platform, FixedAnswersAndThoseOfThisMachine) {
  for (const std::string& truth : std::vector<std::string>{
           "KvPlatform.IsEditor() == false",
           "KvPlatform.GetPlatformName() == 'android'",
           "KvPlatform.GetRuntimePlatform() == 'Linux'",
           "KvPlatform.GetIDFA() == '' and KvPlatform.GetIDFV() == ''",
           "KvPlatform.GetiOSVersion() == ''",
           "KvPlatform.Is64Bit() == " + std::string(sizeof(void*) == 8 ? "true" : "false"),
           "KvPlatform() ~= nil and KvClipBoard() ~= nil and KvCallSelfAndroid() ~= nil",
       }) {
    EXPECT_TRUE(Eval<bool>(truth)) << truth;
  }
  // The count is taken after the expressions above have started the game, so the comparison covers
  // the monitor call alone.
  const std::size_t calls = android.Calls().size();  // hiding the splash, maybe, while booting
  Run("KvPlatform.SetBatteryMonitorEnabled(true)");
  EXPECT_EQ(android.Calls().size(), calls);
}

TEST_F(Platform, CarrierAndNetworkTypeAreNotReadHere) {
  EXPECT_EQ(Eval<int>("KvPlatform.GetCarrierType()"), -1);
  EXPECT_EQ(Eval<std::string>("KvPlatform.GetNetType()"), "Error");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("安卓获取运营商信息不在这!!!"),
                                            HasSubstr("安卓获取网络类型不在这!!!")));
}

TEST_F(Platform, TheBatteryLevelIsTheKernelsNumber) {
  // White space around the number is accepted, but another character spoils the whole content:
  // "87%" gives -1, not 87. Zero is a valid level, so only a negative one means failure.
  const struct {
    const char* content;
    float level;
  } kCases[] = {{"87\n", 87}, {" 100 ", 100}, {"0", 0}, {"", -1}, {"87%\n", -1}, {"x", -1}};
  for (const auto& each : kCases) {
    const fs::path file = folder.Write("capacity", each.content);
    EXPECT_EQ(KvPlatform::ReadBatteryLevel(file.native()), each.level) << each.content;
    const auto errors = log.TakeErrors();
    if (each.level < 0) {
      EXPECT_THAT(errors, ElementsAre(StartsWith("Failed to read battery power : ")));
    } else {
      EXPECT_THAT(errors, IsEmpty());
    }
  }
  EXPECT_EQ(KvPlatform::ReadBatteryLevel((folder.Path() / "missing").native()), -1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("Failed to read battery power : ")));

  // Whether or not this machine has a battery.
  const float level = Eval<float>("KvPlatform.GetBatteryLevel()");
  if (IsAbsent(KvPlatform::kBatteryFile)) {
    EXPECT_EQ(level, -1);
    EXPECT_EQ(log.TakeErrors().size(), 1);
  } else {
    EXPECT_EQ(level, KvPlatform::ReadBatteryLevel(KvPlatform::kBatteryFile));
  }
}

TEST_F(Platform, TheDeviceIdIsStableAndHidesTheMachineId) {
  const std::string id = Eval<std::string>("KvPlatform.GetDeviceId()");
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Eval<std::string>("KvPlatform.GetDeviceId()"), id);
  if (!IsAbsent("/etc/machine-id")) {
    // A machine id normally is 32 hex digits too, so the pattern above could not tell it from a
    // derived one; looking for the answer in the file does.
    EXPECT_THAT(ReadFile("/etc/machine-id"), Not(HasSubstr(id)));
  }
}

TEST_F(Platform, TheIpAddressIsAnIpv4AddressOtherThanLoopback) {
  EXPECT_THAT(Eval<int>("KvPlatform.GetNetworkStatus()"), testing::AnyOf(0, 1, 2));
  const std::string address = Eval<std::string>("KvPlatform.GetIpAddress()");
  if (address.empty()) return;  // a machine without a network
  in_addr parsed{};
  // inet_pton returns 1 only for a well-formed dotted IPv4 address, so an IPv6 address fails here.
  EXPECT_EQ(inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
  EXPECT_FALSE(address.starts_with("127.")) << address;
}

TEST_F(Platform, TheClipboardIsReadFromTheActivityAfresh) {
  android.Activity();
  android.Return(FakeAndroid::kActivity, "systemCopyBuffer", std::string("剪贴板 😀"));
  EXPECT_EQ(Eval<std::string>("KvClipBoard.GetFromClipBoard()"), "剪贴板 😀");
  Run("KvClipBoard.CopyToClipBoard('ignored')");
  EXPECT_EQ(Eval<std::string>("KvClipBoard.GetFromClipBoard()"), "剪贴板 😀");
  // Two reads give two bindings and two calls: no answer is cached, and the copy in between adds
  // to neither count.
  EXPECT_EQ(android.Bindings(AndroidBridge::kPlayerClass), 2);
  EXPECT_EQ(android.CallsOf("systemCopyBuffer").size(), 2);

  android.Throw(FakeAndroid::kActivity, "systemCopyBuffer", "java.lang.SecurityException");
  EXPECT_THAT(ErrorOf("KvClipBoard.GetFromClipBoard()"), HasSubstr("SecurityException"));
}

}  // namespace
}  // namespace kv

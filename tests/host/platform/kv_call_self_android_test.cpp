/*
 * Checks the device queries that scripts send to Android's plug-in class and to the activity,
 * against a fake with prepared answers. The first query binds the class and hands the activity to
 * init; later ones reuse that set-up. Some answers are remembered and others asked for each time,
 * so the tests count calls as well as compare values. The copy functions also touch the disk, as
 * they create the target's folder before calling Android. A failed set-up or a restart makes later
 * queries fail.
 */
#include "host/platform/kv_call_self_android.h"

#include "engine/base/files.h"
#include "host/platform/kv_android_sender.h"
#include "support/fake_android.h"
#include "support/game.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kCallMethod = KvCallSelfAndroid::kCallMethodClass;
constexpr std::string_view kActivity = FakeAndroid::kActivity;

// Makes an owning string, the kind of value in which the fake's answers and recorded arguments
// hold text.
AndroidValue Text(std::string_view text) { return std::string(text); }

// Answers from the list, one a call.
FakeAndroid::Answer InTurn(std::vector<AndroidValue> answers) {
  return [answers = std::move(answers), next = std::size_t{0}](auto) mutable {
    return answers.at(next++);
  };
}

// A device whose plug-in class answers what it is told; scripts copy into `root`.
class DeviceQueries : public Game {
 protected:
  // Both answers are needed before any query: HideSplash for the scripts' start and init for the
  // set-up. root ends in a slash, so root .. "1/a.txt" lies inside the folder. The long brackets
  // keep Lua from reading escapes in the path.
  void SetUp() override {
    android.Return(KvSDK::KvAndroidSender::kReceiverClass, "HideSplash", {});
    activity = android.Activity();
    android.Return(kCallMethod, "init", {});
    Run(fmt::format("root = [[{}/]]", root.native()));
  }

  // Expects exactly one call and gives its arguments. With no call it returns an empty list, so
  // the caller's comparison fails instead of reading past the end.
  std::vector<AndroidValue> OnlyArgumentsOf(std::string_view method) const {
    const auto calls = android.CallsOf(method);
    EXPECT_EQ(calls.size(), 1) << method;
    return calls.empty() ? std::vector<AndroidValue>() : calls[0].args;
  }

  FakeAndroid& android = FakeAndroid::Install();
  AndroidRef activity;
  const fs::path root = folder.Path() / "root";
};

TEST_F(DeviceQueries, TheFirstCallSetsUpOnceAndHandsInitTheActivity) {
  android.Return(kCallMethod, "GetIMEI", Text("35-209900-176148-1"));
  EXPECT_EQ(Eval<std::string>("KvCallSelfAndroid.GetIMEI()"), "35-209900-176148-1");
  EXPECT_EQ(Eval<std::string>("KvCallSelfAndroid.GetIMEI()"), "35-209900-176148-1");
  // Two queries, but a single init and a single binding.
  EXPECT_THAT(OnlyArgumentsOf("init"), ElementsAre(AndroidValue(activity)));
  EXPECT_EQ(android.Bindings(kCallMethod), 1);
  // The answer itself is not remembered: both queries went to Android.
  EXPECT_EQ(android.CallsOf("GetIMEI").size(), 2);
}

// Pairs each script call with the object and method it should reach. The names can differ, as
// GetIniConfig asks for "GetiniConfig". The permission and metadata queries go to the activity
// instead of the plug-in class.
TEST_F(DeviceQueries, EachQueryAsksItsMethodAndGivesItsAnswer) {
  const struct {
    const char* call;
    std::string_view target;
    const char* method;
    AndroidValue answer;
    const char* expected;
  } kCases[] = {
      {"MonitorBatteryState()", kCallMethod, "MonitorBatteryState", 0.75F, "0.75"},
      {"GetSystemVersion()", kCallMethod, "GetSystemVersion", Text("14"), "14"},
      {"GetSystemModel()", kCallMethod, "GetSystemModel", Text("Pixel 8"), "Pixel 8"},
      {"GetDeviceBrand()", kCallMethod, "GetDeviceBrand", Text("谷歌"), "谷歌"},
      {"GetIniConfig()", kCallMethod, "GetiniConfig", Text("channel=1"), "channel=1"},
      {"GetCpuName()", kCallMethod, "GetCpuName", std::monostate(), "nil"},
      {"CheckPermission('android.permission.CAMERA')", kActivity, "CheckPermission",
       std::int32_t{-1}, "-1"},
      {"GetMetaData('channel')", kActivity, "GetMetaData", std::int32_t{7}, "7"},
      {"GetMetaDataStr('channel')", kActivity, "GetMetaDataStr", Text("tap"), "tap"},
  };
  for (const auto& each : kCases) {
    android.Return(each.target, each.method, each.answer);
    // tostring turns numbers, texts and nil into text, so one comparison serves all the cases.
    // 0.75 has an exact float value and prints without extra digits.
    EXPECT_EQ(Eval<std::string>(fmt::format("tostring(KvCallSelfAndroid.{})", each.call)),
              each.expected)
        << each.call;
  }
  EXPECT_THAT(OnlyArgumentsOf("CheckPermission"), ElementsAre(Text("android.permission.CAMERA")));
  EXPECT_THAT(OnlyArgumentsOf("GetMetaDataStr"), ElementsAre(Text("channel")));
  // This name comes from the same method as GetSystemModel, whose answer is still in place from
  // the loop.
  EXPECT_EQ(Eval<std::string>("KwDeviceUtil.GetDeivceName()"), "Pixel 8");
  EXPECT_TRUE(
      Eval<bool>("KwDeviceUtil.GetAndroidNotchInfo() == '' and "
                 "KwDeviceUtil.GetIOSNotchInfo() == '' and KwDeviceUtil() ~= nil"));
}

TEST_F(DeviceQueries, AnOperatorOfMinusOneAndAnEmptyObbPathAreAskedAgain) {
  // -1 is passed on but not remembered, so the second query asks again and gets 2. The third is
  // served from memory; a third call would run past the two prepared answers.
  android.On(kCallMethod, "GetOperatorType", InTurn({std::int32_t{-1}, std::int32_t{2}}));
  EXPECT_EQ(Eval<int>("KvCallSelfAndroid.GetOperatorType()"), -1);
  EXPECT_EQ(Eval<int>("KvCallSelfAndroid.GetOperatorType()"), 2);
  EXPECT_EQ(Eval<int>("KvCallSelfAndroid.GetOperatorType()"), 2);
  EXPECT_EQ(android.CallsOf("GetOperatorType").size(), 2);

  // No path stays too.
  android.On(kCallMethod, "GetMainObbFilePath", InTurn({Text(""), std::monostate()}));
  EXPECT_TRUE(Eval<bool>("KvCallSelfAndroid.GetMainObbFilePath() == ''"));
  EXPECT_TRUE(Eval<bool>("KvCallSelfAndroid.GetMainObbFilePath() == nil"));
  EXPECT_TRUE(Eval<bool>("KvCallSelfAndroid.GetMainObbFilePath() == nil"));
  EXPECT_EQ(android.CallsOf("GetMainObbFilePath").size(), 2);
}

TEST_F(DeviceQueries, CopiesMakeTheTargetsFolderFirstAndLookInTheArchiveUnderAssets) {
  std::vector<bool> folderThere;
  // Builds a fake copy that notes whether the target's folder exists at the moment of the call and
  // then gives the chosen answer. A check after the script had run could not tell whether the
  // folder was made first.
  const auto copy = [&](bool answer) {
    return [&, answer](std::span<const AndroidValue> args) -> AndroidValue {
      folderThere.push_back(FolderExists(fs::path(std::get<std::string>(args[1])).parent_path()));
      return answer;
    };
  };
  android.On(kCallMethod, "CopyFromSteamAsset", copy(false));
  android.On(kCallMethod, "CopyFileFromZip", copy(false));
  android.On(kCallMethod, "CopyFromSteamAsset_S", copy(false));
  android.On(kCallMethod, "CopyFileFromZip_S", copy(true));
  Run(R"(
    KvCallSelfAndroid.CopyFromSteamAsset("a.txt", root .. "1/a.txt")
    KvCallSelfAndroid.CopyFileFromZip("b.txt", root .. "2/b.txt")
    moved = KvCallSelfAndroid.MoveFileFromStreamingAssetPath_S("c/c.txt", root .. "3/c.txt"))");
  EXPECT_TRUE(Eval<bool>("moved"));
  // Four calls for three script lines: the last line tried the streaming copy, got false and went
  // on to the archive.
  EXPECT_THAT(folderThere, ElementsAre(true, true, true, true));
  EXPECT_THAT(OnlyArgumentsOf("CopyFromSteamAsset"),
              ElementsAre(Text("a.txt"), Text((root / "1/a.txt").native())));
  EXPECT_THAT(OnlyArgumentsOf("CopyFileFromZip"),
              ElementsAre(Text("b.txt"), Text((root / "2/b.txt").native())));
  EXPECT_THAT(OnlyArgumentsOf("CopyFromSteamAsset_S"),
              ElementsAre(Text("c/c.txt"), Text((root / "3/c.txt").native())));
  // The move adds "assets/" for the archive, whereas the streaming copy got the bare name and a
  // direct CopyFileFromZip passes its name unchanged.
  EXPECT_THAT(OnlyArgumentsOf("CopyFileFromZip_S"),
              ElementsAre(Text("assets/c/c.txt"), Text((root / "3/c.txt").native())));

  // The archive is not asked when the streaming files had it.
  android.Return(kCallMethod, "CopyFromSteamAsset_S", true);
  EXPECT_TRUE(Eval<bool>("KvCallSelfAndroid.MoveFileFromStreamingAssetPath_S('d', root .. 'd')"));
  android.Return(kCallMethod, "CopyFromSteamAsset_S", false);
  android.Return(kCallMethod, "CopyFileFromZip_S", false);
  EXPECT_FALSE(Eval<bool>("KvCallSelfAndroid.MoveFileFromStreamingAssetPath_S('e', root .. 'e')"));
  // One call from the first move and one from 'e'. The move of 'd' added none, and the one of 'e'
  // gave false because both sources did.
  EXPECT_EQ(android.CallsOf("CopyFileFromZip_S").size(), 2);
}

// Neither 'a.txt' nor '' has a parent folder to create. The error is raised before Android is
// asked, although an answer is ready.
TEST_F(DeviceQueries, ATargetWithoutAFolderFailsBeforeAnyCall) {
  android.Return(kCallMethod, "CopyFromSteamAsset_S", true);
  EXPECT_THAT(ErrorOf("KvCallSelfAndroid.CopyFromSteamAsset_S('a.txt', 'a.txt')"),
              HasSubstr("names no folder"));
  EXPECT_THAT(ErrorOf("KvCallSelfAndroid.CopyFileFromZip('a.txt', '')"),
              HasSubstr("names no folder"));
  EXPECT_THAT(android.CallsOf("CopyFromSteamAsset_S"), IsEmpty());
}

TEST_F(DeviceQueries, TheScriptsMoveAPackageFileThroughTheStreamingCopy) {
  android.Return(kCallMethod, "CopyFromSteamAsset", {});
  Run("KvIO.MoveFileFromStreamingAssetPath('data/table.txt', root .. 'x/y/table.txt')");
  EXPECT_THAT(OnlyArgumentsOf("CopyFromSteamAsset"),
              ElementsAre(Text("data/table.txt"), Text((root / "x/y/table.txt").native())));
  // Both missing levels, x and y, were created.
  EXPECT_TRUE(FolderExists(root / "x/y"));
}

TEST_F(DeviceQueries, AStreamingFileIsReadAsUtf8) {
  android.On(kCallMethod, "readFromStreamAsset",
             InTurn({std::vector<std::uint8_t>{'o', 'k', 0xe6, 0x96, 0x87, 0xff}, std::monostate(),
                     Text("not bytes")}));
  // The valid bytes decode to "ok文", and the stray 0xff becomes one replacement character instead
  // of failing the read.
  EXPECT_EQ(Eval<std::string>("KvCallSelfAndroid.readFromStreamAsset('a.txt')"), "ok文\uFFFD");
  EXPECT_THAT(OnlyArgumentsOf("readFromStreamAsset"), ElementsAre(Text("a.txt")));
  // A null answer and an answer of the wrong type raise the same error, so a script never takes
  // either for an empty file.
  EXPECT_THAT(ErrorOf("KvCallSelfAndroid.readFromStreamAsset('b.txt')"), HasSubstr("no bytes"));
  EXPECT_THAT(ErrorOf("KvCallSelfAndroid.readFromStreamAsset('c.txt')"), HasSubstr("no bytes"));
}

TEST_F(DeviceQueries, TheVersionComesFromThePackageInformationOnEveryCall) {
  const AndroidRef manager = android.Object("manager");
  const AndroidRef info = android.Object("info");
  // The version is reached in steps: the activity gives the package manager and the package name,
  // the manager gives the information object, and the number or name is a field of that.
  android.Return(kActivity, "getPackageManager", manager);
  android.Return(kActivity, "getPackageName", Text("com.quillmoor.game"));
  android.Return("manager", "getPackageInfo", info);
  android.Field("info", "versionCode", std::int32_t{1203});
  android.Field("info", "versionName", Text("1.2.3"));

  EXPECT_EQ(Eval<int>("KvCallSelfAndroid.GetVersionCode()"), 1203);
  EXPECT_EQ(Eval<std::string>("KvCallSelfAndroid.GetVersionName()"), "1.2.3");
  for (const FakeAndroid::CallRecord& call : android.CallsOf("getPackageInfo")) {
    EXPECT_THAT(call.args, ElementsAre(Text("com.quillmoor.game"), AndroidValue(std::int32_t{0})));
  }
  // Two queries, two lookups: the information object is not kept between them.
  EXPECT_EQ(android.CallsOf("getPackageInfo").size(), 2);
  EXPECT_EQ(android.Bindings(AndroidBridge::kPlayerClass), 3);  // the set-up's, and one a call
}

// Three kinds of failure raise a script error: an exception thrown by the method, a method without
// an answer, and a text where a number is needed.
TEST_F(DeviceQueries, AndroidsFailuresReachTheScript) {
  android.Throw(kCallMethod, "GetIMEI", "java.lang.SecurityException: no permission");
  android.Return(kCallMethod, "GetOperatorType", Text("two"));
  EXPECT_THAT(ErrorOf("KvCallSelfAndroid.GetIMEI()"), HasSubstr("no permission"));
  EXPECT_THAT(ErrorOf("KvCallSelfAndroid.GetDeviceBrand()"), HasSubstr("NoSuchMethodError"));
  EXPECT_THAT(ErrorOf("KvCallSelfAndroid.GetOperatorType()"),
              HasSubstr("GetOperatorType gave a String where a int was wanted"));
}

TEST_F(DeviceQueries, RestartingLetsGoOfAndroidForGood) {
  android.Return(kCallMethod, "DoRestart", {});
  android.Return(kCallMethod, "GetIMEI", Text("1"));
  Run("KvCallSelfAndroid.Restart(3.9)");
  // The delay is cut to a whole number: 3.9 arrives as 3.
  EXPECT_THAT(OnlyArgumentsOf("DoRestart"), ElementsAre(AndroidValue(std::int32_t{3})));
  EXPECT_THAT(ErrorOf("KvCallSelfAndroid.GetIMEI()"), HasSubstr("restart"));
  // GetIMEI has an answer ready, yet the query is refused before it reaches Android.
  EXPECT_THAT(android.CallsOf("GetIMEI"), IsEmpty());
}

// Without the plug-in class nothing of the class works, also once the class is there.
TEST(DeviceQueriesWithoutThePlugIn, EveryCallFailsAsTheSetUpDid) {
  FakeAndroid& android = FakeAndroid::Install();
  android.Activity();
  // The first round fails because the class is unknown. The answers prepared at its end make the
  // class known, but the second round must give the same error, since the failed set-up is not
  // tried again.
  for (int i = 0; i < 2; ++i) {
    try {
      KvCallSelfAndroid::GetSystemModel();
      ADD_FAILURE() << "the set-up did not fail";
    } catch (const AndroidException& error) {
      EXPECT_THAT(error.what(), HasSubstr("ClassNotFoundException"));
    }
    android.Return(kCallMethod, "init", {});
    android.Return(kCallMethod, "GetSystemModel", Text("Pixel 8"));
  }
  // Not even init was called, in either round.
  EXPECT_THAT(android.Calls(), IsEmpty());
}

}  // namespace
}  // namespace kv

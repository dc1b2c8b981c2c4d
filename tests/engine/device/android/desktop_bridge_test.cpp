// What the desktop answers for the Android side's classes.
#include "engine/device/android/desktop_bridge.h"

#include <fmt/core.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <optional>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/main_thread.h"
#include "engine/device/android/machine_facts.h"
#include "engine/device/clipboard.h"
#include "engine/scene/scene_object.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

using testing::Not;
using testing::StartsWith;

class DesktopAndroid : public Engine {
 protected:
  // Both paths lie in the test's temporary folder. Only the data folder is made here; the package
  // folder comes into being with the first file that a test writes there.
  DesktopAndroid() {
    Application::productName = "Fall Down";
    Application::version = "2.1.3";
    Application::dataPath = (folder.Path() / "package").string();
    Application::persistentDataPath = (folder.Path() / "data").string();
    MakeFolder(Application::persistentDataPath);
  }

  AndroidValue Static(std::string_view type, std::string_view method,
                      const std::vector<AndroidValue>& args = {}) {
    // Looks the class up anew for each call, so it also works after a test has put another bridge
    // in place.
    return bridge->CallStatic(bridge->FindClass(type), method, args);
  }
  AndroidValue Call(const AndroidValue& object, std::string_view method,
                    const std::vector<AndroidValue>& args = {}) {
    // The value must hold a reference; std::get throws on a null, a number or a text.
    return bridge->Call(std::get<AndroidRef>(object), method, args);
  }
  AndroidValue Activity() {
    return bridge->GetStaticField(bridge->FindClass(AndroidBridge::kPlayerClass),
                                  "currentActivity");
  }

  // Made before the constructor's body sets the Application's fields, so the bridge has to read
  // them when it is asked and not when it is built.
  std::unique_ptr<DesktopAndroidBridge> bridge = std::make_unique<DesktopAndroidBridge>();
};

TEST_F(DesktopAndroid, ThePackageInformationHoldsTheGamesVersion) {
  const AndroidValue activity = Activity();
  const AndroidValue manager = Call(activity, "getPackageManager");
  const AndroidValue name = Call(activity, "getPackageName");
  // Made from the product name "Fall Down", in small letters and with an underscore for the space.
  EXPECT_EQ(name, AndroidValue("kvhost.fall_down"));

  const AndroidValue info = Call(manager, "getPackageInfo", {name, 0});
  const AndroidRef infoRef = std::get<AndroidRef>(info);
  // Two digits each for the second and third part: 2 * 10000 + 1 * 100 + 3 = 20103.
  EXPECT_EQ(bridge->GetField(infoRef, "versionCode"), AndroidValue(20103));
  EXPECT_EQ(bridge->GetField(infoRef, "versionName"), AndroidValue("2.1.3"));

  // Missing parts and a suffix count as 0, so "12.0-beta" gives 12 * 10000 = 120000. A package
  // information asked for after the change tells the new version.
  Application::version = "12.0-beta";
  EXPECT_EQ(bridge->GetField(std::get<AndroidRef>(Call(manager, "getPackageInfo", {name, 0})),
                             "versionCode"),
            AndroidValue(120000));
  // The manager knows the game's own package and no other.
  EXPECT_THAT(FailureOf([&] {
                Call(manager, "getPackageInfo", {"com.other", 0});
              }),
              HasSubstr("NotFoundError: android.content.pm.PackageManager$NameNotFoundException"));
}

TEST_F(DesktopAndroid, TheActivityAnswersForThisMachine) {
  const AndroidValue activity = Activity();
  // Its static methods too are called through the activity.
  EXPECT_EQ(Call(activity, "CheckPermission", {"android.permission.CAMERA"}), AndroidValue(0));
  // An entry that is missing answers 0 as a number and null as a text; neither is a failure.
  EXPECT_EQ(Call(activity, "GetMetaData", {"channel"}), AndroidValue(0));
  EXPECT_EQ(Call(activity, "GetMetaDataStr", {"channel"}), AndroidValue());
  // Set through the engine's clipboard and read through the activity, so the two must share one
  // text.
  Clipboard::SetText("剪贴板 😀");
  EXPECT_EQ(Call(activity, "systemCopyBuffer"), AndroidValue("剪贴板 😀"));
  // A method that the activity lacks fails by name instead of doing nothing, so a call not
  // provided for on the desktop is noticed.
  EXPECT_EQ(FailureOf([&] { Call(activity, "finish"); }),
            "NotFoundError: java.lang.NoSuchMethodError: no method finish() in "
            "kvhost.DesktopActivity");
}

TEST_F(DesktopAndroid, RunOnUiThreadRunsInOrderOnAThreadOfItsOwn) {
  // Guards the list, which the other thread fills while the test polls its size.
  std::mutex mutex;
  std::vector<int> runs;
  std::atomic<bool> onMainThread = false;
  const AndroidValue activity = Activity();
  for (int i = 0; i < 3; ++i) {
    // The number is captured by value, since the loop has moved on by the time the runnable runs;
    // the rest is captured by reference and must outlast the last run.
    Call(activity, "runOnUiThread", {bridge->NewRunnable([&, i] {
           const std::lock_guard lock(mutex);
           runs.push_back(i);
           // Once true it stays true, so a single run on the main thread is enough to fail the
           // check below.
           onMainThread = onMainThread || MainThread::IsCurrent();
         })});
  }
  // The UI thread keeps its own pace, so the test waits for the third run instead of counting
  // frames. After that nothing more is added, and the list can be read without the lock.
  StepUntil([&] {
    const std::lock_guard lock(mutex);
    return runs.size() == 3;
  });
  EXPECT_THAT(runs, ElementsAre(0, 1, 2));
  EXPECT_FALSE(onMainThread);
}

TEST_F(DesktopAndroid, CopiesComeOutOfThePackageFolderOnly) {
  folder.Write("package/config/中文.txt", "package text");
  // This file lies beside the package folder, and the link made next points to it from inside. A
  // check of the path's text alone would let the link through.
  folder.Write("secret.txt", "not for the game");
  std::filesystem::create_symlink(folder.Path() / "secret.txt",
                                  folder.Path() / "package/config/link.txt");
  const std::string out = (folder.Path() / "out").string();
  MakeFolder(out);
  const std::string callMethod = "com.android.callandroid.CallMethod";

  using Bytes = std::vector<std::uint8_t>;
  const std::string text = "package text";
  EXPECT_EQ(Static(callMethod, "readFromStreamAsset", {"config/中文.txt"}),
            AndroidValue(Bytes(text.begin(), text.end())));
  Static(callMethod, "CopyFromSteamAsset", {"config/中文.txt", out + "/a.txt"});
  EXPECT_EQ(ReadFile(out + "/a.txt"), text);
  // The phone's package file holds the folder as assets/.
  Static(callMethod, "CopyFileFromZip", {"assets/config/中文.txt", out + "/b.txt"});
  EXPECT_EQ(ReadFile(out + "/b.txt"), text);
  // The variants ending in _S answer true or false where the plain ones throw.
  EXPECT_EQ(Static(callMethod, "CopyFileFromZip_S", {"assets/config/中文.txt", out + "/c.txt"}),
            AndroidValue(true));
  EXPECT_EQ(Static(callMethod, "CopyFromSteamAsset_S", {"config/中文.txt", out + "/d.txt"}),
            AndroidValue(true));
  EXPECT_EQ(ReadFile(out + "/d.txt"), text);

  // Four ways to lead out: straight up, up from a folder inside, through a link, and by an
  // absolute path.
  for (const std::string& name :
       std::vector<std::string>{"../secret.txt", "config/../../secret.txt", "config/link.txt",
                                (folder.Path() / "secret.txt").string()}) {
    EXPECT_THAT(FailureOf([&] { Static(callMethod, "readFromStreamAsset", {name}); }),
                HasSubstr("ArgumentError: java.lang.IllegalArgumentException: " + name +
                          " leads out of the package"));
    // The same name gives false here and leaves a line in the log, which is counted at the end.
    EXPECT_EQ(Static(callMethod, "CopyFromSteamAsset_S", {name, out + "/e.txt"}),
              AndroidValue(false));
  }
  // For the zip variants the name must begin with "assets/". Without that the file is not found,
  // although it exists in the folder.
  EXPECT_EQ(FailureOf([&] {
              Static(callMethod, "CopyFileFromZip", {"config/中文.txt", out + "/f"});
            }),
            "IoError: java.io.FileNotFoundException: config/中文.txt");
  EXPECT_EQ(FailureOf([&] {
              Static(callMethod, "CopyFromSteamAsset", {"missing", out + "/f"});
            }),
            "IoError: java.io.FileNotFoundException: missing");
  // Folders missing from the target path are not made, so the copy fails and names the target.
  EXPECT_THAT(FailureOf([&] {
                Static(callMethod, "CopyFromSteamAsset", {"config/中文.txt", out + "/no/such/f"});
              }),
              HasSubstr("IoError: java.io.IOException: " + out + "/no/such/f"));
  // None of the refused copies left a file at its target.
  EXPECT_FALSE(FileExists(out + "/e.txt"));
  // One line for each of the four names: the refusals that return false are logged, while those
  // that throw are told by their exception alone.
  EXPECT_EQ(log.Count("leads out of the package"), 4);
}

TEST_F(DesktopAndroid, TheDeviceIsThisMachine) {
  const std::string callMethod = "com.android.callandroid.CallMethod";
  Static(callMethod, "init", {Activity()});
  // The exact text depends on the machine that runs the test, so just the start is checked, and
  // for the processor only that there is a name.
  EXPECT_THAT(std::get<std::string>(Static(callMethod, "GetSystemVersion")), StartsWith("Linux "));
  EXPECT_THAT(std::get<std::string>(Static(callMethod, "GetCpuName")), Not(IsEmpty()));
  EXPECT_EQ(Static(callMethod, "GetIMEI"), AndroidValue(""));
  EXPECT_EQ(Static(callMethod, "GetOperatorType"), AndroidValue(0));
  EXPECT_EQ(Static(callMethod, "GetMainObbFilePath"), AndroidValue(""));
  // What the desktop cannot do fails with a reason, so the caller does not go on as if the game
  // were about to restart.
  EXPECT_EQ(FailureOf([&] { Static(callMethod, "DoRestart", {5}); }),
            "NotSupportedError: DoRestart: the desktop cannot restart the game");
  // A method without an answer gives null. Its counterpart below is unknown and fails, so having
  // the class does not mean that every method is there.
  EXPECT_EQ(Static("com.quillmoor.util.KvCSReceiver", "HideSplash"), AndroidValue());
  EXPECT_THAT(FailureOf([&] { Static("com.quillmoor.util.KvCSReceiver", "ShowSplash"); }),
              HasSubstr("NoSuchMethodError: no static method ShowSplash()"));
  // A class of Android itself that the desktop does not provide fails on lookup, before any method
  // is called.
  EXPECT_EQ(
      FailureOf([&] { bridge->FindClass("android.media.MediaScannerConnection"); }),
      "NotFoundError: java.lang.ClassNotFoundException: android.media.MediaScannerConnection");
}

TEST_F(DesktopAndroid, FactsComeFromTheKernelsFiles) {
  // A folder laid out like the root of a Linux system. MachineFacts takes its root as an argument,
  // so the test does not depend on the machine it runs on.
  const TempFolder root;
  root.Write("sys/class/power_supply/AC/type", "Mains\n");
  // The mains supply has a capacity too. The level must come from the supply whose type is
  // Battery, 87, and not from this 100.
  root.Write("sys/class/power_supply/AC/capacity", "100\n");
  root.Write("sys/class/power_supply/BAT0/type", "Battery\n");
  root.Write("sys/class/power_supply/BAT0/capacity", "87\n");
  root.Write("sys/class/dmi/id/product_name", "ThinkPad X1\n");
  root.Write("sys/class/dmi/id/sys_vendor", "LENOVO\n");
  // Two processors are listed and the first model name is taken. The line breaks at the ends of
  // these files must not show up in the answers.
  root.Write("proc/cpuinfo", "processor\t: 0\nmodel name\t: Ryzen 7\n\nprocessor\t: 1\n");
  const MachineFacts facts(root.Path());
  EXPECT_EQ(facts.BatteryLevel(), 87.0F);
  EXPECT_EQ(facts.Model(), "ThinkPad X1");
  EXPECT_EQ(facts.Brand(), "LENOVO");
  EXPECT_EQ(facts.CpuName(), "Ryzen 7");

  const TempFolder board;
  // The length is given because a string made from the literal alone would stop before the NUL: 14
  // characters and the NUL make 15.
  board.Write("proc/device-tree/model", std::string("Raspberry Pi 4", 15));  // ends with a NUL
  board.Write("proc/cpuinfo", "Hardware\t: BCM2835\n");
  const MachineFacts small(board.Path());
  // Without the dmi files the model comes from the device tree, and without a model name in
  // cpuinfo the processor comes from the Hardware line.
  EXPECT_EQ(small.Model(), "Raspberry Pi 4");
  EXPECT_EQ(small.CpuName(), "BCM2835");
  // A fact that cannot be found is a failure and not a 0, which would read as an empty battery.
  EXPECT_EQ(FailureOf([&] { small.BatteryLevel(); }),
            "NotSupportedError: this machine does not tell a battery's level");
  EXPECT_EQ(FailureOf([&] { small.Brand(); }),
            "NotSupportedError: this machine does not tell its maker");
}

// The answers of the push store, each heard on the push thread.
class PushAnswers {
 public:
  // Makes a listener that writes each call as one line: the method, then the arguments, numbers
  // bare and texts in quotes, such as "OnRemain 200 1023". The listener keeps a plain pointer to
  // this object, so the object must still be there when the answer comes.
  AndroidRef Listener(AndroidBridge& bridge, std::string_view type) {
    return bridge.NewProxy(fmt::format("com.quillmoor.umengpush.{}", type),
                           [this](std::string_view method, std::span<const AndroidValue> args) {
                             const std::lock_guard lock(mutex_);
                             std::string answer(method);
                             for (const AndroidValue& arg : args) {
                               if (const auto* i = std::get_if<std::int32_t>(&arg)) {
                                 answer += fmt::format(" {}", *i);
                               } else {
                                 // Arguments must be numbers or texts; std::get throws on anything
                                 // else, null included.
                                 answer += fmt::format(" '{}'", std::get<std::string>(arg));
                               }
                             }
                             answers_.push_back(answer);
                             onMainThread_ = onMainThread_ || MainThread::IsCurrent();
                             return AndroidValue();
                           });
  }

  // Hands out the oldest answer and removes it, or nothing if none is waiting. The order in which
  // answers came is thus the order in which a test reads them.
  std::optional<std::string> TakeNext() {
    const std::lock_guard lock(mutex_);
    if (answers_.empty()) return std::nullopt;
    std::string answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
  }

  bool HeardOnMainThread() {
    // The flag is written on the push thread, so reading it needs the lock as well.
    const std::lock_guard lock(mutex_);
    return onMainThread_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> answers_;
  bool onMainThread_ = false;
};

class DesktopPush : public DesktopAndroid {
 protected:
  // Waits for the next answer.
  std::string Next() {
    std::optional<std::string> answer;
    // Takes the answer inside the condition, so finding it and removing it are one step under the
    // lock.
    StepUntil([&] { return (answer = heard.TakeNext()).has_value(); });
    // If no answer came, this is an empty text, which equals none of the lines the tests expect,
    // so the comparison fails there.
    return answer.value_or("");
  }

  PushAnswers heard;
};

TEST_F(DesktopPush, TagsAreKeptAndAnsweredOnAnotherThread) {
  const std::string sdk = "com.quillmoor.umengpush.UMPushSDK";
  Static(sdk, "AddTag", {"新手", heard.Listener(*bridge, "RemainListener")});
  EXPECT_EQ(Next(), "OnRemain 200 1023");
  Static(sdk, "AddTag", {"vip", heard.Listener(*bridge, "RemainListener")});
  // A tag added twice is accepted but takes no further room, so the second number stays at 1022.
  // The tag with a comma and the empty one are refused: they answer 0 and are missing from the
  // list below.
  Static(sdk, "AddTag", {"vip", heard.Listener(*bridge, "RemainListener")});
  Static(sdk, "AddTag", {"a,b", heard.Listener(*bridge, "RemainListener")});
  Static(sdk, "AddTag", {"", heard.Listener(*bridge, "RemainListener")});
  // The four calls were made without waiting in between, so their answers must come in the order
  // of the calls.
  EXPECT_EQ(Next(), "OnRemain 200 1022");
  EXPECT_EQ(Next(), "OnRemain 200 1022");
  EXPECT_EQ(Next(), "OnRemain 0 1022");
  EXPECT_EQ(Next(), "OnRemain 0 1022");
  Static(sdk, "ListTag", {heard.Listener(*bridge, "TagsListener")});
  // The list is one text joined with commas, in which a tag with a comma of its own would read as
  // two.
  EXPECT_EQ(Next(), "OnTag '新手,vip'");
  Static(sdk, "AddAlias", {"player 7", "game", heard.Listener(*bridge, "AliasListener")});
  EXPECT_EQ(Next(), "OnAlias 200");
  Static(sdk, "GetDeviceToken", {heard.Listener(*bridge, "TokenListener")});
  EXPECT_EQ(Next(), "OnDeviceToken 0 ''");
  EXPECT_FALSE(heard.HeardOnMainThread());
  // A null listener hears nothing, and the change is made all the same.
  Static(sdk, "DeleteTag", {"vip", AndroidValue()});

  // The next run finds them.
  bridge = std::make_unique<DesktopAndroidBridge>();
  // The assignment builds the new bridge before it destroys the old one. For "vip" to be missing
  // here, the deletion must have reached the file by the time the new bridge reads it, although no
  // listener waited for it.
  Static(sdk, "ListTag", {heard.Listener(*bridge, "TagsListener")});
  EXPECT_EQ(Next(), "OnTag '新手'");
  EXPECT_THAT(ReadFile(folder.Path() / "data/push.json"), HasSubstr("\"player 7\""));
  // SetAlias replaces the alias of the same type, so the earlier one must be gone from the file.
  // The file is read after the answer, by when the change has been written.
  Static(sdk, "SetAlias", {"player 8", "game", heard.Listener(*bridge, "AliasListener")});
  EXPECT_EQ(Next(), "OnAlias 200");
  EXPECT_THAT(ReadFile(folder.Path() / "data/push.json"), Not(HasSubstr("\"player 7\"")));

  // Wrong arguments fail at once in the calling thread and not through a listener: a null tag as a
  // null reference, and an object that is no listener as a method that does not exist.
  EXPECT_THAT(FailureOf([&] {
                Static(sdk, "AddTag", {AndroidValue(), AndroidValue()});
              }),
              HasSubstr("NullReferenceError"));
  EXPECT_THAT(FailureOf([&] {
                Static(sdk, "AddTag", {"x", Activity()});
              }),
              HasSubstr("NoSuchMethodError"));
}

TEST_F(DesktopPush, ADamagedStoreStartsEmpty) {
  // Valid JSON, but with a number where a tag should be a text. The store then answers with an
  // empty list instead of failing.
  folder.Write("data/push.json", "{\"tags\": [1]}");
  Static("com.quillmoor.umengpush.UMPushSDK", "ListTag", {heard.Listener(*bridge, "TagsListener")});
  EXPECT_EQ(Next(), "OnTag ''");
}

TEST_F(DesktopAndroid, AMessageThatNoComponentTakesIsLogged) {
  SceneObject::Create("Plain");
  SendAndroidMessage("Plain", "CalledFromAndroid", "x");
  SendAndroidMessage("Nobody", "CalledFromAndroid", "x");
  // Messages are delivered by the frame, so the log has nothing to count before this.
  Step();
  // An object that exists but has no taker is worth a line in the log; a name that no object has
  // is dropped without one.
  EXPECT_EQ(log.Count("No component of Plain takes the message CalledFromAndroid"), 1);
  EXPECT_EQ(log.Count("Nobody"), 0);
}

TEST_F(DesktopAndroid, TheDesktopIsTheBridgeUntilAnotherIsInstalled) {
  EXPECT_NE(dynamic_cast<DesktopAndroidBridge*>(&AndroidBridge::Get()), nullptr);
  // Install takes ownership, so this pointer serves only for the comparison and must not be
  // deleted here.
  auto* installed = new DesktopAndroidBridge;
  AndroidBridge::Install(std::unique_ptr<AndroidBridge>(installed));
  EXPECT_EQ(&AndroidBridge::Get(), installed);
}

}  // namespace
}  // namespace kv

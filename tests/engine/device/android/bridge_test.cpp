// One table of cases for both bridges: the desktop's, with C++ stand-ins for the plug-in classes,
// and JNI's against a real Java machine and the small classes in java/kvtest.
#include <fmt/core.h>

#include <atomic>
#include <thread>
#include <tuple>

#include "desktop_probe.h"
#include "engine/base/describe.h"
#include "engine/base/main_thread.h"
#include "engine/device/android/desktop_bridge.h"
#include "engine/device/android/jni_bridge.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {

// A component that keeps the messages sent to it. It hears them on the main thread only, and
// so needs no lock.
class Inbox : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Notes the thread of the latest message only. It is called by the name under which the type
  // description lists it, so that name and the one given to SendMessage must agree.
  void Take(const std::string& text) {
    texts.push_back(text);
    onMainThread = MainThread::IsCurrent();
  }

  std::vector<std::string> texts;
  bool onMainThread = false;
};

// Without this entry the message "Take" would find nothing to call on the component.
const Type Inbox::kType = Describe<Inbox>("Inbox").Message<&Inbox::Take>("Take");

namespace {

enum class Side { Desktop, Jvm };

std::string SideName(const testing::TestParamInfo<Side>& side) {
  return side.param == Side::Desktop ? "Desktop" : "Jvm";
}

// The Java machine loads the probe classes from the class path, while the desktop bridge knows
// only those added to it here. Both must offer the same classes and methods, because the same
// cases run on either.
std::unique_ptr<AndroidBridge> MakeBridge(Side side) {
  if (side == Side::Jvm) {
    return std::make_unique<JniAndroidBridge>(
        JvmSettings{.classPath = KV_TEST_CLASS_PATH, .options = {"-Xcheck:jni"}});
  }
  auto desktop = std::make_unique<DesktopAndroidBridge>();
  for (auto& type : DesktopProbeClasses()) desktop->AddClass(std::move(type));
  return desktop;
}

// The bridge, and the probe class in it.
class BridgeFixture : public Engine {
 protected:
  explicit BridgeFixture(Side side)
      : bridge(MakeBridge(side)), probe(bridge->FindClass("kvtest.Probe")) {}

  // The machine's checks of JNI (-Xcheck:jni) warn of misuse through the log.
  void TearDown() override {
    EXPECT_EQ(log.Count("Java: WARNING"), 0);
    Engine::TearDown();
  }

  // Calls a static method of the probe class, the target of nearly all the cases.
  AndroidValue Static(std::string_view method, const std::vector<AndroidValue>& args = {}) {
    return bridge->CallStatic(probe, method, args);
  }

  // Declared before the probe, which is looked up through it in the constructor. Members go in
  // reverse order, so the probe reference is released while its bridge still exists.
  std::unique_ptr<AndroidBridge> bridge;
  AndroidRef probe;
};

class Bridges : public BridgeFixture, public testing::WithParamInterface<Side> {
 protected:
  Bridges() : BridgeFixture(GetParam()) {}
};

// With an empty prefix the tests are named by side alone, such as Bridges.FieldsAndObjects/Jvm.
INSTANTIATE_TEST_SUITE_P(, Bridges, testing::Values(Side::Desktop, Side::Jvm), SideName);

// An empty failure means that the call must answer. The name becomes part of the test's name, so
// it must be unique and made of letters, digits and underscores.
struct Case {
  std::string name;
  std::string method;
  std::vector<AndroidValue> args;
  AndroidValue answer = {};
  std::string failure = {};  // instead of an answer
};

// GoogleTest finds this by the argument's type and prints the name in its messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const Case& given, std::ostream* out) { *out << given.name; }

using Bytes = std::vector<std::uint8_t>;
using Texts = std::vector<std::string>;

// Take answers with the signature of the overload that was picked, so those cases spell out the
// rules of choice. A number goes by its value: a 64-bit 7 takes the int, while 1 << 40 is above
// 2147483647 and is boxed as an Object. Three ints take the overload with three longs. In Sum, 1 +
// 2 + 0.5 + 0.25 + 4 + 5 = 12.75 whatever types the values came in. Java counts UTF-16 units, so
// two Chinese characters and an emoji have length 2 + 2 = 4.
const Case kCases[] = {
    {"NoArguments", "Take", {}, "()"},
    {"AnIntTakesTheInt", "Take", {3}, "(int)"},
    {"ALongThatFitsTakesTheInt", "Take", {std::int64_t{7}}, "(int)"},
    {"ALongTooLargeForAnIntIsBoxed", "Take", {std::int64_t{1} << 40}, "(Object)"},
    {"ATextTakesTheString", "Take", {"x"}, "(String)"},
    {"NullTakesTheNarrowestObject", "Take", {AndroidValue()}, "(String)"},
    {"ABooleanIsBoxed", "Take", {true}, "(Object)"},
    {"AWholeDoubleFitsAnInt", "Take", {3.0, "x"}, "(int,String)"},
    {"IntsWidenToLongs", "Take", {1, 2, 3}, "(long,long,long)"},
    {"FourKinds", "Take", {true, Bytes{1, 2}, Texts{"a"}, 1.5}, "(boolean,byte[],String[],float)"},
    {"FiveArguments", "Take", {1, 2, 3, 4, 5}, "(int x5)"},
    {"SixArguments", "Take", {"a", "b", "c", "d", "e", "f"}, "(String x6)"},
    {"SixValuesConverted", "Sum", {1, std::int64_t{2}, 0.5, 0.25F, 4.0, 5}, 12.75},
    {"ADoubleThatIsWholeIsAnInt", "Only", {3.0}, 6},
    {"AFractionIsNoInt",
     "Only",
     {3.5},
     {},
     "NotFoundError: java.lang.NoSuchMethodError: no static method Only(double) in kvtest.Probe"},
    {"TooManyArguments",
     "Take",
     {1, 2, 3, 4, 5, 6, 7},
     {},
     "NotFoundError: java.lang.NoSuchMethodError: no static method Take(int, int, int, int, int, "
     "int, int) in kvtest.Probe"},
    {"MissingMethod",
     "Nope",
     {"x"},
     {},
     "NotFoundError: java.lang.NoSuchMethodError: no static method Nope(java.lang.String) in "
     "kvtest.Probe"},
    {"JavaException",
     "Fail",
     {"boom 中文"},
     {},
     "InvalidOperationError: java.lang.IllegalStateException: boom 中文"},
    {"ChineseAndEmojiBothWays",
     "Echo",
     {"中文 and 😀 and 👩‍👩‍👧"},
     "中文 and 😀 and 👩‍👩‍👧"},
    {"AnEmojiIsTwoUnitsOfJava", "Length", {"中文😀"}, 4},
    {"TextMadeByJava", "Shout", {"你好"}, "你好！🎉"},
    {"BytesBothWays", "EchoBytes", {Bytes{0, 128, 255}}, Bytes{0, 128, 255}},
    {"TextsBothWays", "EchoTexts", {Texts{"a", "", "中"}}, Texts{"a", "", "中"}},
    {"AVoidMethodAnswersNull", "Ignore", {"x"}, AndroidValue()},
};

// Runs each case on both sides, so a rule that only one bridge follows shows up as a failure of
// the other.
class BridgeCalls : public BridgeFixture,
                    public testing::WithParamInterface<std::tuple<Side, Case>> {
 protected:
  BridgeCalls() : BridgeFixture(std::get<0>(GetParam())) {}
};

TEST_P(BridgeCalls, Answer) {
  const Case& given = std::get<1>(GetParam());
  if (given.failure.empty()) {
    EXPECT_EQ(Static(given.method, given.args), given.answer);
  } else {
    // Failures are compared whole, so both bridges must word them alike, down to the Java types
    // listed in the signature.
    EXPECT_EQ(FailureOf([&] { Static(given.method, given.args); }), given.failure);
  }
}

INSTANTIATE_TEST_SUITE_P(, BridgeCalls,
                         testing::Combine(testing::Values(Side::Desktop, Side::Jvm),
                                          testing::ValuesIn(kCases)),
                         [](const auto& info) {
                           const Side side = std::get<0>(info.param);
                           // Gives names such as NoArguments_Desktop. SideName reads only the
                           // parameter, so any index will do.
                           return std::get<1>(info.param).name + "_" + SideName({side, 0});
                         });

TEST_P(Bridges, AMissingClassIsNotFound) {
  EXPECT_EQ(FailureOf([&] { bridge->FindClass("kvtest.Nothing"); }),
            "NotFoundError: java.lang.ClassNotFoundException: kvtest.Nothing");
  // The interface is looked up when the proxy is made, not at its first call.
  EXPECT_EQ(FailureOf([&] { bridge->NewProxy("kvtest.Nothing", {}); }),
            "NotFoundError: java.lang.ClassNotFoundException: kvtest.Nothing");
}

TEST_P(Bridges, FieldsAndObjects) {
  EXPECT_EQ(bridge->GetStaticField(probe, "Greeting"), AndroidValue("你好 😀"));
  const AndroidRef counter = std::get<AndroidRef>(Static("NewCounter", {7}));
  // The counter starts at 7 and the call adds 3. The field and CountOf then read the same 10, so
  // the reference stands for one Java object throughout and not for a copy.
  const AndroidValue three[] = {3};
  EXPECT_EQ(bridge->Call(counter, "Add", three), AndroidValue(10));
  EXPECT_EQ(bridge->GetField(counter, "count"), AndroidValue(10));
  EXPECT_EQ(Static("CountOf", {counter}), AndroidValue(10));

  EXPECT_EQ(FailureOf([&] { bridge->GetField(counter, "missing"); }),
            "NotFoundError: java.lang.NoSuchFieldError: no field missing in kvtest.Counter");
  EXPECT_EQ(FailureOf([&] { bridge->GetStaticField(probe, "missing"); }),
            "NotFoundError: java.lang.NoSuchFieldError: no static field missing in kvtest.Probe");
  // The probe reference is no counter, so no overload fits it. The wrong object is refused while
  // choosing the method, before any Java code runs.
  EXPECT_THAT(FailureOf([&] { Static("CountOf", {probe}); }), HasSubstr("NoSuchMethodError"));
  EXPECT_THAT(FailureOf([&] { bridge->Call(nullptr, "Add", three); }),
              HasSubstr("NullReferenceError: java.lang.NullPointerException"));
}

TEST_P(Bridges, AListenerHearsAJavaThreadAndAnswersIt) {
  std::atomic<bool> onAnotherThread = false;
  std::vector<AndroidValue> heard;
  const AndroidRef listener =
      bridge->NewProxy("kvtest.Listener", [&](std::string_view method, auto args) -> AndroidValue {
        onAnotherThread = !MainThread::IsCurrent();
        // Copies the name and arguments into values of the test's own, since they are looked at
        // after the call is over.
        heard = {std::string(method)};
        heard.insert(heard.end(), args.begin(), args.end());
        return 42;
      });
  // The answer 42 is the listener's own, so the listener has returned by the time this call does.
  // That is why the plain vector can be read afterwards without a lock.
  EXPECT_EQ(Static("CallFromThread", {listener, "中文😀"}), AndroidValue(42));
  EXPECT_TRUE(onAnotherThread);
  EXPECT_THAT(heard, ElementsAre(AndroidValue("Heard"), AndroidValue("中文😀"), AndroidValue(2)));
}

TEST_P(Bridges, AListenerThatFailsThrowsIntoJava) {
  // The error crosses twice: thrown in C++, it becomes a RuntimeException in Java, and then comes
  // back to the caller of CallFromThread as a failure with the same message.
  const AndroidRef listener = bridge->NewProxy(
      "kvtest.Listener",
      [](std::string_view, auto) -> AndroidValue { throw Error(ErrorKind::Argument, "not now"); });
  EXPECT_THAT(FailureOf([&] {
                Static("CallFromThread", {listener, "x"});
              }),
              HasSubstr("java.lang.RuntimeException: not now"));
}

TEST_P(Bridges, ARunnableRunsOnTheThreadThatRunsIt) {
  std::atomic<int> runs = 0;
  std::atomic<bool> onAnotherThread = false;
  const AndroidRef runnable = bridge->NewRunnable([&] {
    ++runs;
    onAnotherThread = !MainThread::IsCurrent();
  });
  // The same runnable is used twice, so running it must not use it up. The count is read straight
  // after, which needs RunOnThread to return only when the run is over.
  Static("RunOnThread", {runnable});
  Static("RunOnThread", {runnable});
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(onAnotherThread);
}

TEST_P(Bridges, MessagesFromOtherThreadsArriveInTheNextFrame) {
  Inbox& inbox = SceneObject::Create("Receiver").AddComponent<Inbox>();
  Static("MessageFromThread", {"Receiver", "Take", "中文😀"});
  // No object has this name. The message is dropped, and the one sent after it still arrives.
  Static("MessageFromThread", {"Nobody", "Take", "lost"});
  // The player class is the bridge's own, on both sides.
  std::thread([&] {
    // Sent from a plain C++ thread, which Java did not start. The join makes sure that this
    // message is queued after the first, so the order checked below is fixed.
    const AndroidValue args[] = {"Receiver", "Take", "second"};
    bridge->CallStatic(bridge->FindClass(AndroidBridge::kPlayerClass), "SendMessage", args);
  }).join();
  EXPECT_THAT(inbox.texts, IsEmpty());
  // Messages wait in a queue until a frame runs. That moves them to the main thread, whichever
  // thread sent them.
  Step();
  EXPECT_THAT(inbox.texts, ElementsAre("中文😀", "second"));
  EXPECT_TRUE(inbox.onMainThread);
}

// What a proxy or runnable holds (a script function, say) may belong to the main thread, whichever
// thread lets go of it.
TEST_P(Bridges, WhatAProxyHoldsGoesOnTheMainThread) {
  // Counts its own destruction, and apart from that the destructions that happened on the main
  // thread; the two must come out equal.
  struct Held {
    std::atomic<int>& destroyedOnMain;
    std::atomic<int>& destroyed;
    ~Held() {
      destroyedOnMain += MainThread::IsCurrent() ? 1 : 0;
      ++destroyed;
    }
  };
  std::atomic<int> destroyedOnMain = 0;
  std::atomic<int> destroyed = 0;
  // One object shared by both callbacks, so it is destroyed once, when the later of the two lets
  // go.
  auto held = std::make_shared<Held>(destroyedOnMain, destroyed);
  AndroidRef listener = bridge->NewProxy(
      "kvtest.Listener", [held](std::string_view, auto) -> AndroidValue { return 0; });
  AndroidRef runnable = bridge->NewRunnable([held] {});
  // Drops the test's own share. Otherwise the object would live until the end of the test, and the
  // wait below could not see it go.
  held.reset();
  // Both are used from another thread first, so that thread too has had hold of them.
  Static("CallFromThread", {listener, "x"});
  Static("RunOnThread", {runnable});
  listener.reset();
  runnable.reset();
  // When Java collects an object is not fixed, so each round asks for a collection again. The
  // frames in between give the main thread its chance to destroy what was handed to it.
  StepUntil([&] {
    Static("Collect");
    return destroyed > 0;
  });
  EXPECT_EQ(destroyedOnMain.load(), destroyed.load());
}

TEST_P(Bridges, AHundredThousandCallsHoldNothingBack) {
  for (int i = 0; i < 100'000; ++i) {
    // A new text each time, so every call has to convert one of its own.
    const AndroidValue text[] = {fmt::format("text {} 中文😀", i)};
    // The answer is a temporary whose reference goes at the end of the statement. One reference
    // left behind per call would add up to 100,000, and LiveKept would not come down to 0.
    EXPECT_TRUE(std::holds_alternative<AndroidRef>(bridge->CallStatic(probe, "Keep", text)));
  }
  EXPECT_EQ(Static("LiveKept"), AndroidValue(0));
}

}  // namespace
}  // namespace kv

/*
 * Checks how messages from Android reach script listeners and named C++ actions through the
 * current receiver. CalledFromAndroid hands a text to the listeners, and CalledFromAndroidTwo runs
 * the action registered under a name. Listeners belong to a receiver, while actions are shared
 * between receivers. The tests register both, then replace or destroy the receiver and look at
 * what is still heard.
 */
#include "host/platform/kv_android_receiver.h"

#include "engine/scene/scene_object.h"
#include "host/platform/kv_android_interface.h"
#include "host/platform/kv_android_sender.h"
#include "support/fake_android.h"
#include "support/game.h"

namespace kv {
namespace {

using KvSDK::KvAndroidReceiver;

constexpr std::string_view kTakeOver = "mutiple KvAndroidReceiver finded, replace old instance";

// The start scene's receiver, and scripts that note what their listeners hear.
class Receiver : public Game {
 protected:
  // heardSorted sorts because the order in which listeners are called is not part of the checks,
  // and empties the list so that the next check sees new texts alone. keys shows the names under
  // which the current receiver holds its listeners.
  void SetUp() override {
    FakeAndroid::Install().Return(KvSDK::KvAndroidSender::kReceiverClass, "HideSplash", {});
    Run(R"(
      heard = {}
      function listener(name)
        return function(text) heard[#heard + 1] = name .. ':' .. text end
      end
      function heardSorted()
        table.sort(heard)
        local all = table.concat(heard, ' ')
        heard = {}
        return all
      end
      function keys()
        local names = {}
        for name in pairs(KvAndroidInterface.GetJavaListener().callbacks) do
          names[#names + 1] = name
        end
        table.sort(names)
        return table.concat(names, ' ')
      end)");
    first = SceneObject::Find(KvAndroidReceiver::kObjectName)->GetComponent<KvAndroidReceiver>();
  }

  // Adding the component is enough to make the new receiver the current one.
  static KvAndroidReceiver& Make(std::string name) {
    return SceneObject::Create(std::move(name)).AddComponent<KvAndroidReceiver>();
  }

  KvAndroidReceiver* first = nullptr;
};

TEST_F(Receiver, ATextReachesEveryListenerAndAnEmptyOneNone) {
  EXPECT_EQ(KvAndroidReceiver::GetInstance(), first);
  Run(R"(
    a = listener('a')
    KvAndroidInterface.RegisterJavaCallback(a)
    KvAndroidInterface.RegisterJavaCallback(listener('b'), '')
    KvAndroidInterface.RegisterJavaCallback(listener('k'), 'key')
    KvAndroidInterface.RegisterJavaCallback(listener('x'), 'key'))");
  // Listeners without a name, or with an empty one, get numbered names. The second one under 'key'
  // is not taken, so no "x:" is ever heard.
  EXPECT_EQ(Eval<std::string>("keys()"), "default_func_0 default_func_1 key");

  first->CalledFromAndroid("文字😀");
  first->CalledFromAndroid("");
  // Each listener was called once: the empty text was passed to nobody.
  EXPECT_EQ(Eval<std::string>("heardSorted()"), "a:文字😀 b:文字😀 k:文字😀");

  // Removing print, which was never registered, has no effect.
  Run("KvAndroidInterface.RemoveJavaCallback(a); KvAndroidInterface.RemoveJavaCallback(print)");
  first->CalledFromAndroid("again");
  EXPECT_EQ(Eval<std::string>("heardSorted()"), "b:again k:again");

  Run("KvAndroidInterface.DisposeAll(); KvAndroidInterface.RegisterJavaCallback(listener('n'))");
  first->CalledFromAndroid("fresh");
  EXPECT_EQ(Eval<std::string>("heardSorted()"), "n:fresh");
  // The numbering starts at 0 again after DisposeAll.
  EXPECT_EQ(Eval<std::string>("keys()"), "default_func_0");
}

TEST_F(Receiver, TheFirstActionUnderANameStaysAndRunsOnEveryMessage) {
  std::string ran;
  KvAndroidReceiver::AddAndroidCallback("onJavaSdkInited", [&] { ran += 'a'; });
  KvAndroidReceiver::AddAndroidCallback("onJavaSdkInited", [&] { ran += 'b'; });
  EXPECT_EQ(log.Count("cannot AddAndroidCallback, have same nameonJavaSdkInited"), 1);

  const std::size_t lines = log.Lines().size();
  first->CalledFromAndroidTwo("onJavaSdkInited");
  first->CalledFromAndroidTwo("onJavaSdkInited");
  // A name without an action is ignored silently; the line count taken before the three messages
  // proves it.
  first->CalledFromAndroidTwo("unknown");
  EXPECT_EQ(ran, "aa");
  EXPECT_EQ(log.Lines().size(), lines);
}

TEST_F(Receiver, ASecondLiveReceiverTakesOverAndTheActionsGo) {
  std::string ran;
  KvAndroidReceiver::AddAndroidCallback("act", [&] { ran += 'a'; });
  Run("KvAndroidInterface.RegisterJavaCallback(listener('old'))");

  KvAndroidReceiver& second = Make("Second");
  EXPECT_EQ(KvAndroidReceiver::GetInstance(), &second);
  EXPECT_EQ(log.Count(kTakeOver), 1);
  // Taking over from a live receiver clears the old one's listeners as well as the shared actions,
  // so neither receiver runs "act" now.
  EXPECT_EQ(first->onAndroidCall(), nullptr);
  first->CalledFromAndroidTwo("act");
  second.CalledFromAndroidTwo("act");
  EXPECT_EQ(ran, "");

  Run("KvAndroidInterface.RegisterJavaCallback(listener('new'))");
  second.CalledFromAndroid("to second");
  // Only the newly registered listener hears the text; "old" did not move to the second receiver.
  EXPECT_EQ(Eval<std::string>("heardSorted()"), "new:to second");

  // A text for the old one makes it current again, with no list of its own left.
  first->CalledFromAndroid("to first");
  EXPECT_EQ(KvAndroidReceiver::GetInstance(), first);
  EXPECT_EQ(log.Count(kTakeOver), 2);
  EXPECT_EQ(second.onAndroidCall(), nullptr);
  EXPECT_EQ(Eval<std::string>("heardSorted()"), "");
  EXPECT_TRUE(Eval<bool>("KvAndroidInterface.GetJavaListener() == nil"));
  // With no listener list, registering and disposing must still pass without a script error.
  Run("KvAndroidInterface.RegisterJavaCallback(print); KvAndroidInterface.DisposeAll()");
}

TEST_F(Receiver, OneMadeAfterTheFirstWasDestroyedTakesOverQuietly) {
  std::string ran;
  KvAndroidReceiver::AddAndroidCallback("act", [&] { ran += 'a'; });
  Run("KvAndroidInterface.RegisterJavaCallback(listener('old'))");
  first->GetSceneObject().DestroyImmediate();
  EXPECT_EQ(KvAndroidReceiver::GetInstance(), nullptr);
  // Without any receiver a registration is dropped rather than raising an error.
  Run("KvAndroidInterface.RegisterJavaCallback(print)");
  EXPECT_TRUE(Eval<bool>("KvAndroidInterface.GetJavaListener() == nil"));

  KvAndroidReceiver& next = Make("Next");
  EXPECT_EQ(KvAndroidReceiver::GetInstance(), &next);
  EXPECT_EQ(log.Count(kTakeOver), 0);
  // The action survived, unlike in the test above, because there was no live receiver to take over
  // from. The listener "old" went with its receiver.
  next.CalledFromAndroidTwo("act");
  EXPECT_EQ(ran, "a");
  Run("KvAndroidInterface.RegisterJavaCallback(listener('next'))");
  next.CalledFromAndroid("hi");
  EXPECT_EQ(Eval<std::string>("heardSorted()"), "next:hi");
}

}  // namespace
}  // namespace kv

#include "host/platform/kv_android_receiver.h"

#include "engine/base/describe.h"
#include "engine/base/log.h"

namespace kv::KvSDK {

const Type KvAndroidReceiver::kType =
    Describe<KvAndroidReceiver>("KvSDK.KvAndroidReceiver")
        .Message<&KvAndroidReceiver::CalledFromAndroid>("CalledFromAndroid")
        .Message<&KvAndroidReceiver::CalledFromAndroidTwo>("CalledFromAndroidTwo");

void KvAndroidReceiver::OnCreate() { checkInstance(); }

void KvAndroidReceiver::OnDestroy() { GiveUpListeners(); }

void KvAndroidReceiver::GiveUpListeners() {
  if (!on_android_call) return;
  on_android_call->RemoveAllListeners();
  on_android_call.reset();
}

void KvAndroidReceiver::checkInstance() {
  if (!instance) {
    instance = this;
    return;
  }
  if (instance.Get() == this) return;
  calledFromAndroidMap.clear();
  Log::Warning("mutiple KvAndroidReceiver finded, replace old instance");
  instance->GiveUpListeners();
  instance = this;
}

void KvAndroidReceiver::AddAndroidCallback(std::string_view name, Action action) {
  if (!calledFromAndroidMap.try_emplace(std::string(name), std::move(action)).second) {
    Log::Info("cannot AddAndroidCallback, have same name{}", name);
  }
}

void KvAndroidReceiver::CalledFromAndroid(const std::string& msg) {
  checkInstance();
  if (msg.empty() || !on_android_call) return;
  on_android_call->Invoke(ScriptValue(msg));
}

void KvAndroidReceiver::CalledFromAndroidTwo(const std::string& actionName) {
  const Action* found = FindIn(calledFromAndroidMap, actionName);
  if (!found) return;
  const Action action = *found;  // the action may change the table
  action();
}

}  // namespace kv::KvSDK

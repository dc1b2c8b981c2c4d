// The scene object's component at which the Android side aims its messages: a text for every
// script listener, or the name of a host action to run.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/string_map.h"
#include "engine/scene/behaviour.h"
#include "host/adapters/kv_common_event.h"

namespace kv::KvSDK {

// One receiver is current. Another that starts, or takes a text, while the current one lives takes
// its place: the old one loses its listeners, and every named action goes.
class KvAndroidReceiver : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // The object that the start scene gives the receiver, and so the target of the Android side.
  static constexpr std::string_view kObjectName = "AndroidReceiver";

  // Null when there is none, or its object is gone.
  static KvAndroidReceiver* GetInstance() { return instance.Get(); }

  // Null once the receiver gave its list up.
  const std::shared_ptr<KvCommonEvent>& onAndroidCall() const { return on_android_call; }
  void SetOnAndroidCall(std::shared_ptr<KvCommonEvent> list) { on_android_call = std::move(list); }

  // The actions outlast every receiver but the one that takes the place of a live one. The first
  // action under a name stays.
  static void AddAndroidCallback(std::string_view name, Action action);

  // The messages. An empty text reaches no listener; an unknown name runs nothing.
  void CalledFromAndroid(const std::string& msg);
  void CalledFromAndroidTwo(const std::string& actionName);

  void checkInstance();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void GiveUpListeners();

  static inline StringMap<Action> calledFromAndroidMap;
  static inline Handle<KvAndroidReceiver> instance;

  std::shared_ptr<KvCommonEvent> on_android_call = std::make_shared<KvCommonEvent>();
};

}  // namespace kv::KvSDK

#include "host/platform/kv_android_interface.h"

#include <utility>

#include "engine/base/describe.h"
#include "host/platform/kv_android_receiver.h"
#include "host/platform/kv_android_sender.h"

namespace kv {

using KvSDK::KvAndroidReceiver;
using KvSDK::KvAndroidSender;

const Type KvAndroidInterface::kType = Describe<KvAndroidInterface>("KvAndroidInterface");

void KvAndroidInterface::CallJavaFunction(std::string_view function_name) {
  callJava(function_name, std::nullopt);
}

void KvAndroidInterface::CallJavaFunction(std::string_view function_name,
                                          std::vector<ScriptValue> args) {
  callJava(function_name, std::move(args));
}

void KvAndroidInterface::callJava(std::string_view function_name,
                                  const std::optional<std::vector<ScriptValue>>& args) {
  KvAndroidSender::GetInstance()->CallJavaFunction(function_name, args);
}

void KvAndroidInterface::RegisterJavaCallback(ScriptFunction func) {
  RegisterJavaCallback(std::move(func), std::nullopt);
}

void KvAndroidInterface::RegisterJavaCallback(ScriptFunction func,
                                              std::optional<std::string_view> key) {
  const std::shared_ptr<KvCommonEvent> listeners = GetJavaListener();
  if (!listeners) return;
  if (!key || key->empty()) {
    listeners->AddListener(std::move(func));
  } else {
    listeners->AddUniqueListener(std::move(func), key);
  }
}

void KvAndroidInterface::RemoveJavaCallback(const ScriptFunction& func) {
  if (const std::shared_ptr<KvCommonEvent> listeners = GetJavaListener()) {
    listeners->RemoveListener(func);
  }
}

std::shared_ptr<KvCommonEvent> KvAndroidInterface::GetJavaListener() {
  const KvAndroidReceiver* receiver = KvAndroidReceiver::GetInstance();
  return receiver ? receiver->onAndroidCall() : nullptr;
}

void KvAndroidInterface::DisposeAll() {
  KvAndroidSender::DisposeStatic();
  if (const std::shared_ptr<KvCommonEvent> listeners = GetJavaListener()) {
    listeners->RemoveAllListeners();
  }
}

}  // namespace kv

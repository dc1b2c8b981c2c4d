#include "host/platform/kv_android_sender.h"

#include <exception>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "host/platform/android_values.h"

namespace kv::KvSDK {

std::shared_ptr<KvAndroidSender> KvAndroidSender::GetInstance() {
  if (!instance) instance = std::make_shared<KvAndroidSender>();
  return instance;
}

void KvAndroidSender::DisposeStatic() {
  // The copy keeps the sender alive until Dispose has returned.
  if (const std::shared_ptr<KvAndroidSender> sender = instance) sender->Dispose();
}

void KvAndroidSender::Dispose() {
  jc.reset();
  instance.reset();
}

bool KvAndroidSender::checkInit() {
  if (!jc) jc = AndroidBridge::Get().FindClass(kReceiverClass);
  return jc != nullptr;
}

void KvAndroidSender::CallJavaFunction(std::string_view function_name,
                                       const std::optional<std::vector<ScriptValue>>& args) {
  std::size_t count = 0;
  try {
    if (!checkInit()) return;
    if (!args) {
      AndroidBridge::Get().CallStatic(jc, function_name, {});
      return;
    }
    count = args->size();
    if (count <= kMaxArguments) {
      std::vector<AndroidValue> values;
      values.reserve(count);
      for (const ScriptValue& arg : *args) values.push_back(ToAndroidValue(arg));
      AndroidBridge::Get().CallStatic(jc, function_name, values);
      return;
    }
  } catch (const std::exception& error) {
    const auto* android = dynamic_cast<const AndroidException*>(&error);
    Log::Error("function name : {}arg length : {}\n{}\n{}\n", function_name, count, error.what(),
               android ? android->StackTrace() : std::string());
    Log::Exception(error);
    return;
  }
  throw Error(ErrorKind::Argument,
              "Error : if more than 6 params, plese put then into a structure");
}

}  // namespace kv::KvSDK

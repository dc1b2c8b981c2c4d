// Static calls of the maker's Android class, which answers only through messages to the receiver.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/device/android/android_bridge.h"
#include "script/script_value.h"

namespace kv::KvSDK {

class KvAndroidSender {
 public:
  static constexpr std::string_view kReceiverClass = "com.quillmoor.util.KvCSReceiver";
  static constexpr std::size_t kMaxArguments = 6;

  // Made when there is none.
  static std::shared_ptr<KvAndroidSender> GetInstance();
  // Does nothing when there is none. The next GetInstance makes a sender that binds the class
  // again.
  static void DisposeStatic();

  // A failure on the Android side, the class's too, is logged and swallowed. Only more than
  // kMaxArguments arguments throw, before any call.
  void CallJavaFunction(std::string_view function_name,
                        const std::optional<std::vector<ScriptValue>>& args);

  // Binds the class when it is not bound yet; throws when it is missing.
  bool checkInit();
  void Dispose();

 private:
  AndroidRef jc;
  static inline std::shared_ptr<KvAndroidSender> instance;
};

}  // namespace kv::KvSDK

// Which bridge is in use. Until one is installed, a bridge to no Android side at all answers: it
// has the one call that every start makes, hiding the splash screen, which a desktop does not
// show, and every other class is missing.
#include "engine/device/android/android_bridge.h"

#include <utility>

namespace kv {
namespace {

constexpr std::string_view kReceiverClass = "com.quillmoor.util.KvCSReceiver";

class ReceiverClass final : public AndroidObject {};
class Runnable final : public AndroidObject {};

[[noreturn]] void Missing(std::string_view what) {
  throw AndroidException(ErrorKind::NotFound, fmt::format("no {} on this device", what));
}

class NoAndroid final : public AndroidBridge {
 public:
  AndroidRef FindClass(std::string_view name) override {
    if (name != kReceiverClass) Missing(fmt::format("class {}", name));
    return receiver_;
  }
  AndroidValue CallStatic(const AndroidRef& javaClass, std::string_view method,
                          std::span<const AndroidValue> args) override {
    if (javaClass != receiver_ || method != "HideSplash" || !args.empty()) {
      Missing(fmt::format("static method {} with {} arguments", method, args.size()));
    }
    return {};
  }
  AndroidValue Call(const AndroidRef&, std::string_view method,
                    std::span<const AndroidValue>) override {
    Missing(fmt::format("method {}", method));
  }
  AndroidValue GetStaticField(const AndroidRef&, std::string_view name) override {
    Missing(fmt::format("field {}", name));
  }
  AndroidValue GetField(const AndroidRef&, std::string_view name) override {
    Missing(fmt::format("field {}", name));
  }
  AndroidRef NewProxy(std::string_view interfaceName, AndroidProxyHandler) override {
    Missing(fmt::format("interface {}", interfaceName));
  }
  // Nothing here could run it.
  AndroidRef NewRunnable(std::function<void()>) override { return std::make_shared<Runnable>(); }

 private:
  const AndroidRef receiver_ = std::make_shared<ReceiverClass>();
};

std::unique_ptr<AndroidBridge>& Installed() {
  static auto& bridge = *new std::unique_ptr<AndroidBridge>(std::make_unique<NoAndroid>());
  return bridge;
}

}  // namespace

AndroidBridge& AndroidBridge::Get() { return *Installed(); }

void AndroidBridge::Install(std::unique_ptr<AndroidBridge> bridge) {
  Installed() = bridge ? std::move(bridge) : std::make_unique<NoAndroid>();
}

}  // namespace kv

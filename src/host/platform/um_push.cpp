/*
 * Carries push requests to the Android plug-in and brings its answers back to C++ callbacks. Each
 * request first runs Ready, which looks up the plug-in class and the activity and keeps them in
 * static fields. NewListener then wraps the callback in a proxy, which goes along as the last
 * argument. Token and tag requests run on the caller's thread through CallNow, while alias
 * requests are posted through CallOnUiThread and Run. An answer reaches the listener's Answer,
 * which checks the method name, converts the arguments and runs the callback.
 */
#include "host/platform/um_push.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "host/platform/android_values.h"

namespace kv {
namespace {

// Counts from 0: with one argument, at 0 returns it and at 1 throws. The result refers into args,
// so it must not outlive the array behind it.
const AndroidValue& ArgumentOf(std::span<const AndroidValue> args, std::size_t at,
                               std::string_view method) {
  if (at >= args.size()) {
    throw Error(ErrorKind::Argument, "{} came with {} arguments", method, args.size());
  }
  return args[at];
}

// It always throws, so a wrong method name never gets as far as the argument conversion in Answer.
[[noreturn]] void NotOfInterface(std::string_view method, std::string_view interfaceName) {
  throw Error(ErrorKind::NotSupported, "{} has no method {}", interfaceName, method);
}

// The proxy holds the listener.
template <class Listener, class Delegate>
AndroidValue NewListener(Delegate callback) {
  // Shared ownership lets copies of the closure below use one listener, which is freed with the
  // last of them.
  const auto listener = std::make_shared<const Listener>(std::move(callback));
  return AndroidBridge::Get().NewProxy(
      Listener::kInterface,
      [listener](std::string_view method, std::span<const AndroidValue> args) -> AndroidValue {
        listener->Answer(method, args);
        return {};
      });
}

// What the plug-in throws is logged, with its message alone; anything else goes on.
template <class Step>
void LoggingAndroidFailures(Step step) {
  try {
    step();
  } catch (const AndroidException& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace

void AndroidTokenListener::OnDeviceToken(std::int32_t stCode, const std::string& token) const {
  if (callback_) callback_(stCode, token);
}

void AndroidTokenListener::Answer(std::string_view method,
                                  std::span<const AndroidValue> args) const {
  if (method != "OnDeviceToken") NotOfInterface(method, kInterface);
  // A token without text reaches the callback as an empty string, so the callback has to look at
  // stCode as well.
  OnDeviceToken(AnswerAsInt(ArgumentOf(args, 0, method), method),
                AnswerAsText(ArgumentOf(args, 1, method), method).value_or(""));
}

void AndroidRemainListener::OnRemain(std::int32_t stCode, std::int32_t remain) const {
  if (callback_) callback_(stCode, remain);
}

void AndroidRemainListener::Answer(std::string_view method,
                                   std::span<const AndroidValue> args) const {
  if (method != "OnRemain") NotOfInterface(method, kInterface);
  OnRemain(AnswerAsInt(ArgumentOf(args, 0, method), method),
           AnswerAsInt(ArgumentOf(args, 1, method), method));
}

void AndroidTagsListener::OnTag(std::string_view result) const {
  if (!callback_) return;
  std::vector<std::string> tags;
  // For "a,,b" start goes 0, 2, 3 and the pieces are "a", "" and "b". An empty result still gives
  // one empty tag, not an empty list.
  for (std::size_t start = 0;;) {
    const std::size_t comma = result.find(',', start);
    // For the last piece comma is npos, and npos - start is at least the length that is left, so
    // substr stops at the end of the text.
    tags.emplace_back(result.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  callback_(tags);
}

void AndroidTagsListener::Answer(std::string_view method,
                                 std::span<const AndroidValue> args) const {
  if (method != "OnTag") NotOfInterface(method, kInterface);
  // A null String counts as the empty text.
  OnTag(AnswerAsText(ArgumentOf(args, 0, method), method).value_or(""));
}

void AndroidAliasListener::OnAlias(std::int32_t stCode) const {
  if (callback_) callback_(stCode);
}

void AndroidAliasListener::Answer(std::string_view method,
                                  std::span<const AndroidValue> args) const {
  if (method != "OnAlias") NotOfInterface(method, kInterface);
  OnAlias(AnswerAsInt(ArgumentOf(args, 0, method), method));
}

void UMPush::Ready() {
  // A failed setup is final: later calls throw the same exception again without another lookup.
  if (setUpFailure_) std::rethrow_exception(setUpFailure_);
  if (UMPushSDK) return;
  try {
    AndroidBridge& android = AndroidBridge::Get();
    const AndroidRef pushClass = android.FindClass(kPushClass);
    const AndroidRef player = android.FindClass(AndroidBridge::kPlayerClass);
    activity = AnswerAsObject(android.GetStaticField(player, "currentActivity"), "currentActivity");
    // Set only once activity is known, because a set class reference is what makes Ready return
    // early.
    UMPushSDK = pushClass;
  } catch (const std::exception&) {
    setUpFailure_ = std::current_exception();
    throw;
  }
}

// Needs Ready to have run, as it reads UMPushSDK. Callers run Ready outside the logging, so a
// setup failure reaches them, while an exception from the plug-in call ends here.
void UMPush::CallNow(std::string_view method, std::span<const AndroidValue> args) {
  LoggingAndroidFailures([&] { AndroidBridge::Get().CallStatic(UMPushSDK, method, args); });
}

void UMPush::GetDeviceToken(TokenDelegate callback) {
  Ready();
  // The proxy is made outside CallNow, so a failure to make it goes on to the caller.
  const AndroidValue args[] = {NewListener<AndroidTokenListener>(std::move(callback))};
  CallNow("GetDeviceToken", args);
}

void UMPush::AddTag(std::string_view tag, RemainDelegate callback) {
  Ready();
  const AndroidValue args[] = {std::string(tag),
                               NewListener<AndroidRemainListener>(std::move(callback))};
  CallNow("AddTag", args);
}

void UMPush::DeleteTag(std::string_view tag, RemainDelegate callback) {
  Ready();
  const AndroidValue args[] = {std::string(tag),
                               NewListener<AndroidRemainListener>(std::move(callback))};
  CallNow("DeleteTag", args);
}

void UMPush::GetTags(TagsDelegate callback) {
  Ready();
  const AndroidValue args[] = {NewListener<AndroidTagsListener>(std::move(callback))};
  // The plug-in's name for this differs from ours. Its answer is a single text, which OnTag
  // splits.
  CallNow("ListTag", args);
}

void UMPush::AddAlias(std::string_view alias, std::string_view type, AliasDelegate callback) {
  CallOnUiThread("AddAlias", alias, type, std::move(callback));
}

void UMPush::SetAlias(std::string_view alias, std::string_view type, AliasDelegate callback) {
  CallOnUiThread("SetAlias", alias, type, std::move(callback));
}

void UMPush::DeleteAlias(std::string_view alias, std::string_view type, AliasDelegate callback) {
  CallOnUiThread("DeleteAlias", alias, type, std::move(callback));
}

void UMPush::CallOnUiThread(std::string_view method, std::string_view alias, std::string_view type,
                            AliasDelegate callback) {
  Ready();
  // The closure may run after this method has returned, when the viewed texts may be gone, so it
  // owns copies of them.
  auto call = [method = std::string(method), alias = std::string(alias), type = std::string(type),
               callback = std::move(callback)] {
    // Nothing may escape into the UI thread, which would end the application.
    try {
      // The listener is made on the UI thread, from a copy of the callback, because the captures
      // are const inside this closure.
      const AndroidValue args[] = {alias, type, NewListener<AndroidAliasListener>(callback)};
      AndroidBridge::Get().CallStatic(UMPushSDK, method, args);
    } catch (const std::exception& error) {
      Log::Error("{}", error.what());
    }
  };
  // Covers the posting alone; what the call itself throws is caught inside the closure.
  LoggingAndroidFailures([&] { Run(std::move(call)); });
}

void UMPush::Run(std::function<void()> action) {
  // Run is public and may be the first call of all. After CallOnUiThread this second Ready returns
  // at once.
  Ready();
  const AndroidValue runnable = AndroidBridge::Get().NewRunnable(std::move(action));
  AndroidBridge::Get().Call(activity, "runOnUiThread", std::span(&runnable, 1));
}

}  // namespace kv

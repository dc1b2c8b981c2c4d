// The host's road to the push plug-in: tags, aliases and the device token. The push service
// answers through listener objects, on a thread of its own.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/callback.h"
#include "engine/device/android/android_bridge.h"

namespace kv {

// They run on the push service's thread, so they must not call the scripts or the engine.
using TokenDelegate = Callback<void(std::int32_t stCode, const std::string& token)>;
using AliasDelegate = Callback<void(std::int32_t stCode)>;
using RemainDelegate = Callback<void(std::int32_t stCode, std::int32_t remain)>;
using TagsDelegate = Callback<void(const std::vector<std::string>& tags)>;

// Each listener is made on the Android side as a proxy of the plug-in's interface, and lives as
// long as the Android side holds it. One whose callback is empty ignores the answer.
class AndroidTokenListener {
 public:
  static constexpr std::string_view kInterface = "com.quillmoor.umengpush.TokenListener";
  explicit AndroidTokenListener(TokenDelegate callback) : callback_(std::move(callback)) {}
  void OnDeviceToken(std::int32_t stCode, const std::string& token) const;
  void Answer(std::string_view method, std::span<const AndroidValue> args) const;

 private:
  TokenDelegate callback_;
};

class AndroidRemainListener {
 public:
  static constexpr std::string_view kInterface = "com.quillmoor.umengpush.RemainListener";
  explicit AndroidRemainListener(RemainDelegate callback) : callback_(std::move(callback)) {}
  void OnRemain(std::int32_t stCode, std::int32_t remain) const;
  void Answer(std::string_view method, std::span<const AndroidValue> args) const;

 private:
  RemainDelegate callback_;
};

class AndroidTagsListener {
 public:
  static constexpr std::string_view kInterface = "com.quillmoor.umengpush.TagsListener";
  explicit AndroidTagsListener(TagsDelegate callback) : callback_(std::move(callback)) {}
  // The tags are the pieces between commas, empty ones too.
  void OnTag(std::string_view result) const;
  void Answer(std::string_view method, std::span<const AndroidValue> args) const;

 private:
  TagsDelegate callback_;
};

class AndroidAliasListener {
 public:
  static constexpr std::string_view kInterface = "com.quillmoor.umengpush.AliasListener";
  explicit AndroidAliasListener(AliasDelegate callback) : callback_(std::move(callback)) {}
  void OnAlias(std::int32_t stCode) const;
  void Answer(std::string_view method, std::span<const AndroidValue> args) const;

 private:
  AliasDelegate callback_;
};

// Every call is answered only through its listener. A missing plug-in class fails each call; what
// the plug-in throws is logged and swallowed, and its listener then never hears.
class UMPush {
 public:
  static constexpr std::int32_t SUCCESS = 200;
  static constexpr std::int32_t ERROR = 0;
  static constexpr std::string_view kPushClass = "com.quillmoor.umengpush.UMPushSDK";

  static void GetDeviceToken(TokenDelegate callback);
  static void AddTag(std::string_view tag, RemainDelegate callback);
  static void DeleteTag(std::string_view tag, RemainDelegate callback);
  static void GetTags(TagsDelegate callback);

  // These return at once: the call happens on Android's UI thread.
  static void AddAlias(std::string_view alias, std::string_view type, AliasDelegate callback);
  static void SetAlias(std::string_view alias, std::string_view type, AliasDelegate callback);
  static void DeleteAlias(std::string_view alias, std::string_view type, AliasDelegate callback);

  // On Android's UI thread.
  static void Run(std::function<void()> action);

 private:
  // Sets up at the first call.
  static void Ready();
  static void CallNow(std::string_view method, std::span<const AndroidValue> args);
  static void CallOnUiThread(std::string_view method, std::string_view alias, std::string_view type,
                             AliasDelegate callback);

  static inline AndroidRef UMPushSDK;
  static inline AndroidRef activity;
  static inline std::exception_ptr setUpFailure_;
};

}  // namespace kv

// The host's HTTP component. It lives on an object of its own, so transfers outlast a restart.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/behaviour.h"
#include "engine/web/web_form.h"
#include "script/script_function.h"

namespace kv {

class KvHttpClient : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static KvHttpClient& GetInstance();  // made at first use

  // Answered once, in a later frame, with the whole body or with the error's text.
  static void HttpGet(const std::string& url, ScriptFunction onFinish, ScriptFunction onError);
  static void HttpPost(const std::string& url, ByteSpan postdata, ScriptFunction onFinish,
                       ScriptFunction onError);
  static void Post(const std::string& url, const WebForm& form, ScriptFunction onSuccess,
                   ScriptFunction onFailed);

  // These move one block a frame, and hold the frame up while they wait for it.
  static void HttpGetEx(std::string url, ScriptFunction onUpdate, ScriptFunction onFinish,
                        ScriptFunction onError);
  static void HttpPostEx(std::string url, Bytes data, ScriptFunction onUpdate,
                         ScriptFunction onFinish, ScriptFunction onError);

  // Into a file, on a thread of its own; see FileDownload.
  static void Download(std::string url, std::string saveFile, ScriptFunction onFinish,
                       ScriptFunction onUpdate, ScriptFunction onError);
  static void DownloadTyped(std::string url, std::string saveFile,
                            Callback<void(std::int64_t)> onFinish,
                            Callback<void(std::int64_t, std::int64_t)> onUpdate,
                            Callback<void(std::string)> onError);

  // Blocks. -1 when the server announces no length, and after a failure, which is logged.
  static std::int64_t GetDownloadFileSize(const std::string& url);

 private:
  static inline Handle<KvHttpClient> Instance;
};

}  // namespace kv

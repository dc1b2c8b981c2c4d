// The scripts' plain way to HTTP. Its requests run on the host, and so end with a restart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "script/script_function.h"

namespace kv {

class KvHttpLuaTool {
 public:
  static void DoRequest(const std::string& url, ScriptFunction on_complete,
                        ScriptFunction on_failed, std::optional<ByteSpan> data,
                        std::optional<std::string> cotentType);
  static void DoRequest(const std::string& url, ScriptFunction on_complete,
                        ScriptFunction on_failed);
  static void DoRequest(const std::string& url, ScriptFunction on_complete);

  static std::int64_t Download(const std::string& url, std::string path, ScriptFunction on_complete,
                               ScriptFunction on_processing, ScriptFunction on_failed);
  static std::int64_t GetDownloadFileSize(const std::string& url);

  // The text as UTF-8, for a request's body.
  static std::string XFEncode(const std::u16string& data) { return ToUtf8(data); }
};

}  // namespace kv

// Plain requests and downloads for the scripts, as routines on a component that is attached.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv::KvHttpUtils {

// Takes an error's text, or a response's body.
using CSOnComplete = Callback<void(const std::variant<std::string, Bytes>&)>;

// A request is a GET without data and a POST with it. A failure calls on_failed, and on_complete
// after it all the same. Any callback may be left out.
class KvHttpBehaviour {
 public:
  virtual void DoCSRequest(const std::string& url, CSOnComplete on_complete, CSOnComplete on_failed,
                           ByteSpan data) = 0;
  virtual void DoRequest(const std::string& url, ScriptFunction on_complete,
                         ScriptFunction on_failed, ByteSpan data,
                         std::optional<std::string> cotentType) = 0;
  virtual void DoRequest(const std::string& url, ScriptFunction on_complete,
                         ScriptFunction on_failed) = 0;
  virtual void DoRequest(const std::string& url, ScriptFunction on_complete) = 0;

  // Both block until the server has announced the size, and give that, or -1.
  virtual std::int64_t Download(const std::string& url, std::string path,
                                ScriptFunction on_complete, ScriptFunction on_processing,
                                ScriptFunction on_failed) = 0;
  virtual std::int64_t GetDownloadFileSize(const std::string& url) = 0;

 protected:
  ~KvHttpBehaviour() = default;
};

class KvHttp final : public KvHttpBehaviour {
 public:
  static KvHttp& GetInstance();

  // When the component is destroyed, the requests on it end without a word.
  Behaviour* GetAttached() const { return m_attached.Get(); }
  void SetAttached(Handle<Behaviour> component) { m_attached = std::move(component); }

  void DoCSRequest(const std::string& url, CSOnComplete on_complete, CSOnComplete on_failed,
                   ByteSpan data) override;
  void DoRequest(const std::string& url, ScriptFunction on_complete, ScriptFunction on_failed,
                 ByteSpan data, std::optional<std::string> cotentType) override;
  void DoRequest(const std::string& url, ScriptFunction on_complete,
                 ScriptFunction on_failed) override;
  void DoRequest(const std::string& url, ScriptFunction on_complete) override;
  std::int64_t Download(const std::string& url, std::string path, ScriptFunction on_complete,
                        ScriptFunction on_processing, ScriptFunction on_failed) override;
  std::int64_t GetDownloadFileSize(const std::string& url) override;

 private:
  Handle<Behaviour> m_attached;
};

}  // namespace kv::KvHttpUtils

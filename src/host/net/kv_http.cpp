#include "host/net/kv_http.h"

#include "engine/web/web_request.h"
#include "host/net/size_query.h"
#include "host/resources/kv_file_util.h"

namespace kv::KvHttpUtils {
namespace {

constexpr const char* kNothingAttached = "Warning : Attached Monobehaviour is NULL!";
constexpr WaitSeconds kProgressInterval{0.5F};

std::shared_ptr<WebRequest> Send(const std::string& url, ByteSpan data,
                                 const std::optional<std::string>& contentType) {
  if (data.empty()) return WebRequest::Get(url);
  if (!contentType) return WebRequest::Post(url, data);
  return WebRequest::Post(url, data, {{"Content-Type", *contentType}});
}

template <class... Values>
void CallOnce(ScriptFunction& function, const Values&... values) {
  if (function) function(values...);
  function.Release();
}

Routine AnswerScript(std::shared_ptr<WebRequest> request, ScriptFunction on_complete,
                     ScriptFunction on_failed) {
  co_await request;
  if (!request->ErrorText().empty()) CallOnce(on_failed, request->ErrorText());
  CallOnce(on_complete, request->Body());
}

Routine AnswerHost(std::shared_ptr<WebRequest> request, CSOnComplete on_complete,
                   CSOnComplete on_failed) {
  co_await request;
  if (!request->ErrorText().empty()) on_failed(request->ErrorText());
  on_complete(Bytes(request->Body().begin(), request->Body().end()));
}

Routine DownloadTo(std::string path, std::shared_ptr<WebRequest> request,
                   ScriptFunction on_complete, ScriptFunction on_processing,
                   ScriptFunction on_failed) {
  while (!request->IsDone()) {
    if (on_processing) on_processing(request->BytesReceived(), request->Progress());
    co_await kProgressInterval;
  }
  if (!request->ErrorText().empty()) {
    CallOnce(on_failed, request->ErrorText());
  } else if (!KvResourseModule::KvFileUtil::WriteRawFile(path, request->Body())) {
    CallOnce(on_failed, "cannot write " + path);
  }
  CallOnce(on_processing, request->BytesReceived(), request->Progress());
  CallOnce(on_complete, request->Body());
}

}  // namespace

KvHttp& KvHttp::GetInstance() {
  static KvHttp instance;
  return instance;
}

void KvHttp::DoCSRequest(const std::string& url, CSOnComplete on_complete, CSOnComplete on_failed,
                         ByteSpan data) {
  if (!m_attached) return on_failed(kNothingAttached);
  m_attached->StartRoutine(
      AnswerHost(Send(url, data, std::nullopt), std::move(on_complete), std::move(on_failed)));
}

void KvHttp::DoRequest(const std::string& url, ScriptFunction on_complete, ScriptFunction on_failed,
                       ByteSpan data, std::optional<std::string> cotentType) {
  if (m_attached) {
    m_attached->StartRoutine(
        AnswerScript(Send(url, data, cotentType), std::move(on_complete), std::move(on_failed)));
  } else if (on_failed) {
    on_failed(kNothingAttached);
  }
}

void KvHttp::DoRequest(const std::string& url, ScriptFunction on_complete,
                       ScriptFunction on_failed) {
  DoRequest(url, std::move(on_complete), std::move(on_failed), {}, std::nullopt);
}

void KvHttp::DoRequest(const std::string& url, ScriptFunction on_complete) {
  DoRequest(url, std::move(on_complete), {});
}

std::int64_t KvHttp::Download(const std::string& url, std::string path, ScriptFunction on_complete,
                              ScriptFunction on_processing, ScriptFunction on_failed) {
  if (!m_attached) return -1;
  m_attached->StartRoutine(DownloadTo(std::move(path), WebRequest::Get(url), std::move(on_complete),
                                      std::move(on_processing), std::move(on_failed)));
  return GetDownloadFileSize(url);
}

std::int64_t KvHttp::GetDownloadFileSize(const std::string& url) { return QuerySize(url).length; }

}  // namespace kv::KvHttpUtils

// The client's object, its whole-body requests and its downloads.
#include "host/net/kv_http_client.h"

#include <utility>

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "host/net/file_download.h"
#include "host/net/size_query.h"

namespace kv {
namespace {

enum class BodyAs { Bytes, Text };

Routine Answer(std::shared_ptr<WebRequest> request, BodyAs form, ScriptFunction onFinish,
               ScriptFunction onError) {
  co_await request;
  if (!request->ErrorText().empty()) {
    onError(request->ErrorText());
  } else if (form == BodyAs::Text) {
    onFinish(ToUtf16(AsText(request->Body())));
  } else {
    onFinish(request->Body());
  }
}

Routine WatchDownload(std::string url, std::string saveFile, Callback<void(std::int64_t)> onFinish,
                      Callback<void(std::int64_t, std::int64_t)> onUpdate,
                      Callback<void(std::string)> onError) {
  co_await NextFrame{};
  FileDownload download(std::move(url), std::move(saveFile));
  FileDownload::State state = download.Poll();
  while (!state.returned) {
    if (state.update) onUpdate(state.currentLength, state.contentLength);
    co_await NextFrame{};
    state = download.Poll();
  }
  state.failure ? onError(*state.failure) : onFinish(state.contentLength);
}

auto WhenGiven(ScriptFunction function) {
  return [function = std::move(function)](const auto&... values) {
    if (function) function(values...);
  };
}

}  // namespace

const Type KvHttpClient::kType = Describe<KvHttpClient>("KvHttpClient");

KvHttpClient& KvHttpClient::GetInstance() {
  if (!Instance) {
    SceneObject& object = SceneObject::Create("KvHttpClient");
    Instance = object.AddComponent<KvHttpClient>();
    object.SurviveSceneLoads();
  }
  return *Instance;
}

void KvHttpClient::HttpGet(const std::string& url, ScriptFunction onFinish,
                           ScriptFunction onError) {
  GetInstance().StartRoutine(
      Answer(WebRequest::Get(url), BodyAs::Bytes, std::move(onFinish), std::move(onError)));
}

void KvHttpClient::HttpPost(const std::string& url, ByteSpan postdata, ScriptFunction onFinish,
                            ScriptFunction onError) {
  GetInstance().StartRoutine(Answer(WebRequest::Post(url, postdata), BodyAs::Bytes,
                                    std::move(onFinish), std::move(onError)));
}

void KvHttpClient::Post(const std::string& url, const WebForm& form, ScriptFunction onSuccess,
                        ScriptFunction onFailed) {
  GetInstance().StartRoutine(
      Answer(WebRequest::Post(url, form), BodyAs::Text, std::move(onSuccess), std::move(onFailed)));
}

void KvHttpClient::Download(std::string url, std::string saveFile, ScriptFunction onFinish,
                            ScriptFunction onUpdate, ScriptFunction onError) {
  DownloadTyped(std::move(url), std::move(saveFile), WhenGiven(std::move(onFinish)),
                WhenGiven(std::move(onUpdate)), WhenGiven(std::move(onError)));
}

void KvHttpClient::DownloadTyped(std::string url, std::string saveFile,
                                 Callback<void(std::int64_t)> onFinish,
                                 Callback<void(std::int64_t, std::int64_t)> onUpdate,
                                 Callback<void(std::string)> onError) {
  GetInstance().StartRoutine(WatchDownload(std::move(url), std::move(saveFile), std::move(onFinish),
                                           std::move(onUpdate), std::move(onError)));
}

std::int64_t KvHttpClient::GetDownloadFileSize(const std::string& url) {
  GetInstance();
  const AnnouncedSize size = QuerySize(url);
  if (!size.failure.empty()) Log::Info("{}", size.failure);
  return size.length;
}

}  // namespace kv

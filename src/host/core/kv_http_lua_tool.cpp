/*
 * Hands the scripts' requests to the one shared KvHttp, once AttachedHttp has seen to it that a
 * host is attached. The shorter DoRequest forms leave the remaining arguments to the defaults of
 * KvHttp.
 */
#include "host/core/kv_http_lua_tool.h"

#include <utility>

#include "host/core/kv_game_main.h"
#include "host/net/kv_http.h"

namespace kv {
namespace {

KvHttpUtils::KvHttp& AttachedHttp() {
  auto& http = KvHttpUtils::KvHttp::GetInstance();
  // Checked on each call rather than once, since a restart replaces the host while the shared
  // object stays.
  if (!http.GetAttached()) http.SetAttached(KvGameMain::GetInstance());
  return http;
}

}  // namespace

void KvHttpLuaTool::DoRequest(const std::string& url, ScriptFunction on_complete,
                              ScriptFunction on_failed, std::optional<ByteSpan> data,
                              std::optional<std::string> cotentType) {
  // Absent data is sent on as an empty span, whereas an absent content type stays absent.
  AttachedHttp().DoRequest(url, std::move(on_complete), std::move(on_failed),
                           data.value_or(ByteSpan()), std::move(cotentType));
}

void KvHttpLuaTool::DoRequest(const std::string& url, ScriptFunction on_complete,
                              ScriptFunction on_failed) {
  AttachedHttp().DoRequest(url, std::move(on_complete), std::move(on_failed));
}

void KvHttpLuaTool::DoRequest(const std::string& url, ScriptFunction on_complete) {
  AttachedHttp().DoRequest(url, std::move(on_complete));
}

std::int64_t KvHttpLuaTool::Download(const std::string& url, std::string path,
                                     ScriptFunction on_complete, ScriptFunction on_processing,
                                     ScriptFunction on_failed) {
  // All three callbacks have the same type, so the compiler won't notice a changed order: progress
  // comes before failure here.
  return AttachedHttp().Download(url, std::move(path), std::move(on_complete),
                                 std::move(on_processing), std::move(on_failed));
}

std::int64_t KvHttpLuaTool::GetDownloadFileSize(const std::string& url) {
  return AttachedHttp().GetDownloadFileSize(url);
}

}  // namespace kv

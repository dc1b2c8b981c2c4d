#include "host/net/kv_http_client.h"

#include "bindings/host/net.h"
#include "script/class.h"

namespace kv {

void Lua_KvHttpClient::reg(lua_State* l) {
  script::Class<KvHttpClient, Behaviour>(l, "KvHttpClient")
      .Static<&KvHttpClient::GetInstance>("GetInstance")
      .Static<&KvHttpClient::HttpGet>("HttpGet")
      .Static<&KvHttpClient::HttpPost>("HttpPost")
      .Static<&KvHttpClient::Post>("Post")
      .Static<&KvHttpClient::HttpGetEx>("HttpGetEx")
      .Static<&KvHttpClient::HttpPostEx>("HttpPostEx")
      .Static<&KvHttpClient::Download>("Download")
      .Static<&KvHttpClient::DownloadTyped>("DownloadTyped")
      .Static<&KvHttpClient::GetDownloadFileSize>("GetDownloadFileSize");
}

}  // namespace kv

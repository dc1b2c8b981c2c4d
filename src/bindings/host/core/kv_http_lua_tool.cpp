#include "host/core/kv_http_lua_tool.h"

#include "bindings/host/core.h"
#include "script/class.h"

namespace kv {
namespace {

template <class... Further>
constexpr auto kDoRequest =
    script::Select<const std::string&, ScriptFunction, Further...>(&KvHttpLuaTool::DoRequest);

}  // namespace

void Lua_KvHttpLuaTool::reg(lua_State* l) {
  script::Class<KvHttpLuaTool>(l, "KvHttpLuaTool")
      .Constructor<&script::New<KvHttpLuaTool>>()
      .Static<kDoRequest<>, kDoRequest<ScriptFunction>,
              kDoRequest<ScriptFunction, std::optional<ByteSpan>, std::optional<std::string>>>(
          "DoRequest")
      .Static<&KvHttpLuaTool::Download>("Download")
      .Static<&KvHttpLuaTool::GetDownloadFileSize>("GetDownloadFileSize")
      .Static<&KvHttpLuaTool::XFEncode>("XFEncode");
}

}  // namespace kv

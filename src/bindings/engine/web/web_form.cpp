#include "engine/web/web_form.h"

#include "bindings/engine/web.h"
#include "script/class.h"

namespace kv {

void Lua_Engine_WebForm::reg(lua_State* l) {
  script::Class<WebForm>(l, "Engine.WebForm")
      .Constructor<&script::New<WebForm>>()
      .Method<&WebForm::AddField>("AddField")
      .Method<&WebForm::AddBinaryData>("AddBinaryData");
}

}  // namespace kv

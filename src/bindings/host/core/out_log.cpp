#include "host/core/out_log.h"

#include "bindings/host/core.h"
#include "script/class.h"

namespace kv {

void Lua_OutLog::reg(lua_State* l) {
  script::Class<OutLog, Behaviour>(l, "OutLog").Static<&OutLog::Log>("Log");
}

}  // namespace kv

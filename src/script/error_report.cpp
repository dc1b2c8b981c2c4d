/*
 * Turns whatever a script raised into one text of place, message and trace, and later splits that
 * text again for the log. DescribeError builds it while the failed stack still exists, and
 * LogScriptError cuts it at the traceback heading, so the two depend on the same layout.
 */
#include "script/error_report.h"

#include <algorithm>
#include <lua.hpp>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "script/stack.h"

namespace kv::script {
namespace {

// Whether the text begins as "file:12:".
bool NamesItsPlace(std::string_view text) {
  const std::size_t colon = text.find(':');
  // In "file:12: x" the colon is at 4 and the first non-digit after it at 7, which is again a
  // colon. Without any colon, npos + 1 wraps to 0 and the test below rejects the text.
  const std::size_t end = text.find_first_not_of("0123456789", colon + 1);
  return colon != std::string_view::npos && end != std::string_view::npos && end > colon + 1 &&
         text[end] == ':';
}

// Pushes "file:12: " for the innermost frame of the game's own scripts, or an empty text.
void PushPlace(lua_State* l, lua_State* failed) {
  lua_Debug frame;
  for (int level = 0; lua_getstack(failed, level, &frame); ++level) {
    lua_getinfo(failed, "Sl", &frame);
    if (frame.currentline > 0 && frame.short_src[0] != '[') {
      lua_pushfstring(l, "%s:%d: ", frame.short_src, frame.currentline);
      return;
    }
  }
  lua_pushliteral(l, "");
}

}  // namespace

int DescribeError(lua_State* l) {
  lua_State* failed = lua_isthread(l, 2) ? lua_tothread(l, 2) : l;
  if (lua_isstring(l, 1)) {
    lua_pushvalue(l, 1);
  } else if (!luaL_callmeta(l, 1, "__tostring") || !lua_isstring(l, -1)) {
    lua_pushfstring(l, "a %s was raised as an error", luaL_typename(l, 1));
  }
  if (!NamesItsPlace(lua_tostring(l, -1))) {
    PushPlace(l, failed);
    lua_insert(l, -2);
    lua_concat(l, 2);
  }
  // On its own stack level 0 is this handler, so the trace starts at 1; a failed coroutine is
  // shown from 0.
  luaL_traceback(l, failed, lua_tostring(l, -1), failed == l ? 1 : 0);
  return 1;
}

void LogScriptError(lua_State* l) {
  const std::string_view report = ToText(l, -1).value_or("unknown script error");
  // Without a trace rfind gives npos, which min turns into the size: all of it is message and the
  // trace stays empty.
  const std::size_t trace = std::min(report.rfind("\nstack traceback:"), report.size());
  Log::Write({.type = LogType::Error,
              .text = std::string(report.substr(0, trace)),
              .stackTrace = std::string(report.substr(std::min(trace + 1, report.size())))});
}

}  // namespace kv::script

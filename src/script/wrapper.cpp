/*
 * Runs wrappers so that C++ exceptions become Lua errors, and picks the overload that fits the
 * stack; under RunChecked, a call that fits none ends as such an error too.
 */
#include "script/wrapper.h"

#include <lua.hpp>

#include "engine/base/error.h"

namespace kv::script {

int RunChecked(lua_State* l, CFunction wrapper) {
  try {
    return wrapper(l);
  } catch (const Failure& failure) {
    lua_settop(l, 0);
    PushText(l, failure.what());
  } catch (const std::exception& error) {
    lua_settop(l, 0);
    PushText(l, FullDescription(error));
  }
  // Raised after the handlers, because a jump out of a catch block could leave the exception
  // undestroyed.
  return lua_error(l);
}

int CallOverload(lua_State* l, std::span<const Overload> candidates, const char* failure) {
  const int count = lua_gettop(l);
  for (const Overload& candidate : candidates) {
    if (candidate.count == count && (!candidate.matches || candidate.matches(l))) {
      return candidate.call(l);
    }
  }
  throw Failure(failure);
}

}  // namespace kv::script

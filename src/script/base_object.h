// The four functions that scripts find on every host object. Private to this folder.
#pragma once

struct lua_State;

namespace kv::script {

// Pushes a table of ToString, GetHashCode, Equals and GetType.
void PushBaseObjectTable(lua_State* l);

}  // namespace kv::script

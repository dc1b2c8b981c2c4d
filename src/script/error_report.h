// How a script's error reaches the log. Private to this folder.
#pragma once

struct lua_State;

namespace kv::script {

// The message handler of protected calls: gives the error's text, with the script's file and line
// in front, followed by the trace. Called by a script, it takes the failed coroutine second.
int DescribeError(lua_State* l);

// Logs the text on top of the stack, which DescribeError or the compiler left there.
void LogScriptError(lua_State* l);

}  // namespace kv::script

// The layer's own script modules: timers, routines, utilities and the script loader. Private to
// this folder.
#pragma once

#include "script/script_function.h"

namespace kv::script {

class Runner;

void OpenModules(Interpreter& interpreter, Runner& runner);

}  // namespace kv::script

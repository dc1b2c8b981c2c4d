// Classes that do nothing in a running game, though stored scenes may still name the component.
#pragma once

#include "engine/scene/behaviour.h"

namespace kv {

class ScriptingDefineSymbolsUtil {};

class SyncSceneView : public Behaviour {
  KV_TYPE(Behaviour)
};

}  // namespace kv

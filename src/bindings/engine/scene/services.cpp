/*
 * Registers the scene services: asynchronous operations, time, scene loading and layers. Apart
 * from the operation, whose properties belong to an instance, everything is static. Only the layer
 * mask needs code of its own.
 */
#include "bindings/engine/scene.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/game_time.h"
#include "engine/scene/layers_and_tags.h"
#include "engine/scene/scenes.h"
#include "script/class.h"

namespace kv {
namespace {

// A name that no layer has adds nothing.
int MaskOfLayers(const Rest<std::string>& names) {
  int mask = 0;
  for (const std::string& name : names) {
    // Each layer sets the bit of its number: names on layers 3 and 5 give 8 | 32 = 40. A repeated
    // name changes nothing, and no names give 0. The test also keeps a negative number out of the
    // shift, which would be undefined.
    if (const int layer = Layers::NameToLayer(name); layer >= 0) mask |= 1 << layer;
  }
  return mask;
}

}  // namespace

void Lua_Engine_AsyncOperation::reg(lua_State* l) {
  script::Class<AsyncOperation>(l, "Engine.AsyncOperation")
      .Property<&AsyncOperation::IsDone>("isDone")
      .Property<&AsyncOperation::Progress>("progress");
}

// Only fixedDeltaTime and timeScale have setters; the other times and the frame count are bound
// with getters alone.
void Lua_Engine_Time::reg(lua_State* l) {
  script::Class<Time>(l, "Engine.Time")
      .StaticProperty<&Time::FrameCount>("frameCount")
      .StaticProperty<&Time::Now>("time")
      .StaticProperty<&Time::DeltaTime>("deltaTime")
      .StaticProperty<&Time::RealNow>("realTime")
      .StaticProperty<&Time::RealDeltaTime>("realDeltaTime")
      .StaticProperty<&Time::FixedNow>("fixedTime")
      .StaticProperty<&Time::FixedDeltaTime, &Time::SetFixedDeltaTime>("fixedDeltaTime")
      .StaticProperty<&Time::TimeScale, &Time::SetTimeScale>("timeScale");
}

void Lua_Engine_Scenes::reg(lua_State* l) {
  script::Class<Scenes>(l, "Engine.Scenes")
      .Static<&Scenes::Load>("Load")
      .StaticProperty<&Scenes::CurrentName>("currentName");
}

void Lua_Engine_Layers::reg(lua_State* l) {
  script::Class<Layers>(l, "Engine.Layers")
      .Static<&Layers::NameToLayer>("NameToLayer")
      .Static<&Layers::LayerToName>("LayerToName")
      .Static<&MaskOfLayers>("GetMask");
}

}  // namespace kv

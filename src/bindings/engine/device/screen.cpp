/*
 * Registers the screen and its orientation enum with a Lua state.
 */
#include "engine/device/screen.h"

#include "bindings/engine/device.h"
#include "script/class.h"

namespace kv {

// Everything here is a static property and no constructor is registered, so scripts use
// Engine.Screen itself and not an instance. Width and Height are bound without a setter.
void Lua_Engine_Screen::reg(lua_State* l) {
  script::Class<Screen>(l, "Engine.Screen")
      .StaticProperty<&Screen::Width>("width")
      .StaticProperty<&Screen::Height>("height")
      .StaticProperty<&Screen::orientation>("orientation")
      .StaticProperty<&Screen::autorotateToPortrait>("autorotateToPortrait")
      .StaticProperty<&Screen::autorotateToPortraitUpsideDown>("autorotateToPortraitUpsideDown")
      .StaticProperty<&Screen::autorotateToLandscapeLeft>("autorotateToLandscapeLeft")
      .StaticProperty<&Screen::autorotateToLandscapeRight>("autorotateToLandscapeRight")
      .StaticProperty<&Screen::sleepTimeout>("sleepTimeout");
}

// The four fixed orientations match the endings of the autorotateTo properties above, for example
// LandscapeLeft and autorotateToLandscapeLeft. AutoRotation has no such property of its own.
void Lua_Engine_ScreenOrientation::reg(lua_State* l) {
  using enum ScreenOrientation;
  script::Enum<ScreenOrientation>(l, "Engine.ScreenOrientation",
                                  {{"Portrait", Portrait},
                                   {"PortraitUpsideDown", PortraitUpsideDown},
                                   {"LandscapeLeft", LandscapeLeft},
                                   {"LandscapeRight", LandscapeRight},
                                   {"AutoRotation", AutoRotation}});
}

}  // namespace kv

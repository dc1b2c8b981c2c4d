#include "engine/audio/sound_event.h"

#include "bindings/engine/audio.h"
#include "engine/audio/sound_instance.h"
#include "script/class.h"

namespace kv {

// Scripts get events and instances from emitters, and hand instances back to the sound module;
// starting and stopping stay with the emitters, which keep track of what they play.
void Lua_Engine_Audio_SoundStop::reg(lua_State* l) {
  script::Enum<SoundStop>(
      l, "Engine.Audio.SoundStop",
      {{"AllowFadeOut", SoundStop::AllowFadeOut}, {"Immediate", SoundStop::Immediate}});
}

void Lua_Engine_Audio_SoundEvent::reg(lua_State* l) {
  script::Class<SoundEvent>(l, "Engine.Audio.SoundEvent")
      .Property<&SoundEvent::Path>("path")
      .Property<&SoundEvent::IsOneShot>("isOneShot")
      .Property<&SoundEvent::Is3D>("is3D");
}

void Lua_Engine_Audio_SoundInstance::reg(lua_State* l) {
  script::Class<SoundInstance>(l, "Engine.Audio.SoundInstance")
      .Property<&SoundInstance::IsValid>("isValid")
      .Property<&SoundInstance::Description>("description");
}

}  // namespace kv

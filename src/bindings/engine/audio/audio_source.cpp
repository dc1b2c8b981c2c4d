/*
 * Exposes audio sources and listeners to scripts as behaviours. Playback goes through the four
 * methods, volume is read and written through accessors, and isPlaying has no setter. The listener
 * adds no members to those of Behaviour.
 */
#include "engine/audio/audio_source.h"

#include "bindings/engine/audio.h"
#include "engine/audio/audio_listener.h"
#include "script/class.h"

namespace kv {

void Lua_Engine_AudioSource::reg(lua_State* l) {
  script::Class<AudioSource, Behaviour>(l, "Engine.AudioSource")
      .Method<&AudioSource::Play>("Play")
      .Method<&AudioSource::Pause>("Pause")
      .Method<&AudioSource::UnPause>("UnPause")
      .Method<&AudioSource::Stop>("Stop")
      .Property<&AudioSource::playOnAwake>("playOnAwake")
      .Property<&AudioSource::Volume, &AudioSource::SetVolume>("volume")
      .Property<&AudioSource::IsPlaying>("isPlaying");
}

void Lua_Engine_AudioListener::reg(lua_State* l) {
  script::Class<AudioListener, Behaviour>(l, "Engine.AudioListener");
}

}  // namespace kv

#include "bindings/host/sound.h"
#include "host/sound/emitter_game_event.h"
#include "host/sound/param_ref.h"
#include "host/sound/studio_event_emitter.h"
#include "host/sound/studio_listener.h"
#include "script/class.h"

namespace kv {

void Lua_FMODStudio_StudioEventEmitter::reg(lua_State* l) {
  using Self = StudioEventEmitter;
  using script::Select;
  script::Class<Self, Behaviour>(l, "FMODStudio.StudioEventEmitter")
      .Method<&Self::Play>("Play")
      .Method<Select<>(&Self::Stop), Select<SoundStop>(&Self::Stop)>("Stop")
      .Method<&Self::Cleanup>("Cleanup")
      .Method<&Self::SetParameter>("SetParameter")
      .Method<&Self::GetParameter>("GetParameter")
      .Method<&Self::IsPlaying>("IsPlaying")
      .Property<&Self::Event>("Event")
      .Property<&Self::PlayEvent>("PlayEvent")
      .Property<&Self::StopEvent>("StopEvent")
      .Property<&Self::CollisionTag>("CollisionTag")
      .Property<&Self::AllowFadeout>("AllowFadeout")
      .Property<&Self::TriggerOnce>("TriggerOnce")
      .Property<&Self::Preload>("Preload")
      .Property<&Self::Params>("Params")
      .Property<&Self::OverrideAttenuation>("OverrideAttenuation")
      .Property<&Self::OverrideMinDistance>("OverrideMinDistance")
      .Property<&Self::OverrideMaxDistance>("OverrideMaxDistance")
      .Property<&Self::instance>("instance")
      .Property<&Self::OverridePitch>("OverridePitch")
      .Property<&Self::m_Pitch>("m_Pitch")
      .Property<&Self::OverrideVolume>("OverrideVolume")
      .Property<&Self::m_Volume>("m_Volume")
      .Property<&Self::Volume, &Self::SetVolume>("Volume")
      .Property<&Self::Pitch, &Self::SetPitch>("Pitch")
      .Property<&Self::Level>("Level")
      .Property<&Self::EventDescription>("EventDescription")
      .Property<&Self::EventInstance>("EventInstance");
}

void Lua_FMODStudio_ParamRef::reg(lua_State* l) {
  script::Class<ParamRef>(l, "FMODStudio.ParamRef")
      .Constructor<&script::New<ParamRef>>()
      .Property<&ParamRef::Name>("Name")
      .Property<&ParamRef::Value>("Value")
      .Property<&ParamRef::OriginalValue>("OriginalValue");
}

void Lua_FMODStudio_StudioListener::reg(lua_State* l) {
  script::Class<StudioListener, Behaviour>(l, "FMODStudio.StudioListener")
      .Property<&StudioListener::ListenerNumber>("ListenerNumber");
}

void Lua_FMODStudio_EmitterGameEvent::reg(lua_State* l) {
  using enum EmitterGameEvent;
  script::Enum<EmitterGameEvent>(l, "FMODStudio.EmitterGameEvent",
                                 {{"None", None},
                                  {"ObjectStart", ObjectStart},
                                  {"ObjectDestroy", ObjectDestroy},
                                  {"TriggerEnter", TriggerEnter},
                                  {"TriggerExit", TriggerExit},
                                  {"TriggerEnter2D", TriggerEnter2D},
                                  {"TriggerExit2D", TriggerExit2D},
                                  {"CollisionEnter", CollisionEnter},
                                  {"CollisionExit", CollisionExit},
                                  {"CollisionEnter2D", CollisionEnter2D},
                                  {"CollisionExit2D", CollisionExit2D},
                                  {"ObjectEnable", ObjectEnable},
                                  {"ObjectDisable", ObjectDisable}});
}

}  // namespace kv

#include "bindings/host/sound.h"
#include "host/sound/box_points.h"
#include "host/sound/fmod_sound_channel.h"
#include "host/sound/fmod_sound_module.h"
#include "host/sound/kv_fmod.h"
#include "host/sound/sound_settings.h"
#include "script/class.h"

namespace kv {

void Lua_UserFMOD_FMODParamList::reg(lua_State* l) {
  using Self = FMODParamList;
  script::Class<Self, Behaviour>(l, "UserFMOD.FMODParamList")
      .Property<&Self::paramvalue>("paramvalue")
      .Property<&Self::FMODEventpath>("FMODEventpath")
      .Property<&Self::meshIndex>("meshIndex")
      .Property<&Self::mesh>("mesh")
      .Property<&Self::param>("param");
}

void Lua_UserFMOD_MeshPoint::reg(lua_State* l) {
  using Self = MeshPoint;
  script::Class<Self>(l, "UserFMOD.MeshPoint")
      .Constructor<&script::New<Self>>()
      .Property<&Self::Position>("Position")
      .Property<&Self::index>("index")
      .Property<&Self::uv>("uv");
}

void Lua_UserFMOD_BoxPoints::reg(lua_State* l) {
  using Self = BoxPoints;
  script::Class<Self>(l, "UserFMOD.BoxPoints")
      .Constructor<&script::New<Self>>()
      .Method<&Self::isInThisBox>("isInThisBox")
      .Property<&Self::Points>("Points")
      .Property<&Self::size>("size")
      .Property<&Self::whosePoints>("whosePoints")
      .Property<&Self::Center, &Self::SetCenter>("Center")
      .Property<&Self::nearestPoint>("nearestPoint")
      .Property<&Self::nearestDistanceSqrMagnitude>("nearestDistanceSqrMagnitude");
}

void Lua_FMODSound_FMODSoundChannel::reg(lua_State* l) {
  using Self = FMODSoundChannel;
  script::Class<Self>(l, "FMODSound.FMODSoundChannel")
      .Constructor<&script::New<Self>>()
      .Method<&Self::Init>("Init")
      .Method<&Self::Play>("Play")
      .Method<&Self::Cleanup>("Cleanup")
      .Method<&Self::BaseEventCallback>("BaseEventCallback")
      .Method<&Self::OwnCallback>("OwnCallback")
      .Property<&Self::IsPlaying>("IsPlaying")
      .Property<&Self::CallbackAction, &Self::SetCallbackAction>("CallbackAction")
      .Property<&Self::m_trigger>("m_trigger")
      .Property<&Self::m_entry>("m_entry")
      .Property<&Self::EventEmitter>("EventEmitter");
}

void Lua_FMODSound_FMODSoundModule::reg(lua_State* l) {
  using Self = FMODSoundModule;
  script::Class<Self, Behaviour>(l, "FMODSound.FMODSoundModule")
      .Method<&Self::Play>("Play")
      .Method<&Self::PlayOneShot>("PlayOneShot")
      .Method<&Self::PlayOneShotAnim>("PlayOneShotAnim")
      .Method<&Self::StopByEvent>("StopByEvent")
      .Method<&Self::StopByEventAndMode>("StopByEventAndMode")
      .Method<&Self::SetParameter>("SetParameter")
      .Method<&Self::StopByInstance>("StopByInstance")
      .Property<&Self::FMODEventpath>("FMODEventpath")
      .Property<&Self::param>("param")
      .Property<&Self::paramvalue>("paramvalue")
      .Property<&Self::eventEmitter>("eventEmitter");
}

void Lua_KvButtonAudio::reg(lua_State* l) {
  using Self = KvButtonAudio;
  script::Class<Self, Behaviour>(l, "KvButtonAudio")
      .Property<&Self::UseDefault>("UseDefault")
      .Property<&Self::UseNotDefault>("UseNotDefault")
      .Property<&Self::notDefaultEvent>("notDefaultEvent");
}

void Lua_KvFmod::reg(lua_State* l) {
  using Self = KvFmod;
  script::Class<Self>(l, "KvFmod")
      .Constructor<&script::New<Self>>()
      .StaticProperty<&Self::musicVca>("musicVca")
      .StaticProperty<&Self::sfxVca>("sfxVca")
      .Static<&Self::PauseBackgroundMusic>("PauseBackgroundMusic")
      .Static<&Self::ResumeBackgroundMusic>("ResumeBackgroundMusic")
      .Static<&Self::SetBackgroundMusicVolume>("SetBackgroundMusicVolume")
      .Static<&Self::PauseEffectSound>("PauseEffectSound")
      .Static<&Self::ResumeEffectSound>("ResumeEffectSound")
      .Static<&Self::SetEffectSoundVolume>("SetEffectSoundVolume")
      .Static<&Self::PlayOneShot>("PlayOneShot");
}

}  // namespace kv

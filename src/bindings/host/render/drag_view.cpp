#include "bindings/host/render.h"
#include "host/render/slider_sound_controller.h"
#include "host/render/twirl_module.h"
#include "script/class.h"

namespace kv {

void Lua_SliderSoundController::reg(lua_State* l) {
  using Self = SliderSoundController;
  script::Class<Self, Behaviour>(l, "SliderSoundController")
      .Method<&Self::beginDrag>("beginDrag")
      .Method<&Self::beginClickPlay>("beginClickPlay")
      .Property<&Self::FMODSoundModule>("FMODSoundModule")
      .Property<&Self::FMODEventPath>("FMODEventPath")
      .Property<&Self::m_trigger>("m_trigger")
      .Property<&Self::m_listChannel>("m_listChannel")
      .Property<&Self::factor>("factor")
      .Property<&Self::speed>("speed")
      .Property<&Self::offset>("offset")
      .Property<&Self::damp>("damp")
      .Property<&Self::text>("text")
      .Property<&Self::overrideLuaControl>("overrideLuaControl");
}

void Lua_TwirlModule::reg(lua_State* l) {
  using Self = TwirlModule;
  script::Class<Self, Behaviour>(l, "TwirlModule")
      .Method<&Self::beginDrag>("beginDrag")
      .Method<&Self::pointerBeginDrag>("pointerBeginDrag")
      .Method<&Self::OnPointerDownDelegate>("OnPointerDownDelegate")
      .Method<&Self::endDrag>("endDrag")
      .Method<&Self::pointerEndDrag>("pointerEndDrag")
      .Method<&Self::SetOffsetX>("SetOffsetX")
      .Method<&Self::ResetX>("ResetX")
      .Property<&Self::isDragging>("isDragging")
      .Property<&Self::onlyYtwirl>("onlyYtwirl")
      .Property<&Self::smooth>("smooth")
      .Property<&Self::damp>("damp")
      .Property<&Self::speed>("speed")
      .Property<&Self::overrideLuaControl>("overrideLuaControl");
}

}  // namespace kv

/*
 * Publishes three settings components to Lua, exposing fields and no methods.
 */
#include "host/ui/widget_settings.h"
#include "bindings/host/ui.h"
#include "script/class.h"

namespace kv {

void Lua_KvUIButtonEffect::reg(lua_State* l) {
  // The names resemble those of KvUIButtonExtend but differ in case: isAlphaTest and
  // alphaThreshold here, IsAlphaTest and AlphaThreshold there.
  script::Class<KvUIButtonEffect, Behaviour>(l, "KvUIButtonEffect")
      .Property<&KvUIButtonEffect::isScale>("isScale")
      .Property<&KvUIButtonEffect::isAlphaTest>("isAlphaTest")
      .Property<&KvUIButtonEffect::alphaThreshold>("alphaThreshold")
      .Property<&KvUIButtonEffect::enableDoubleClick>("enableDoubleClick")
      .Property<&KvUIButtonEffect::clickSpan>("clickSpan");
}

void Lua_KvToggleAudio::reg(lua_State* l) {
  // UseDefault and UseNotDefault are two separate properties, so setting one through this binding
  // does not by itself name a value for the other.
  script::Class<KvToggleAudio, Behaviour>(l, "KvToggleAudio")
      .Property<&KvToggleAudio::UseDefault>("UseDefault")
      .Property<&KvToggleAudio::UseNotDefault>("UseNotDefault")
      .Property<&KvToggleAudio::notDefaultEvent>("notDefaultEvent");
}

void Lua_KvWindowAudio::reg(lua_State* l) {
  // Opening and closing have a set of three properties each, so a change to one side leaves the
  // other as it was.
  script::Class<KvWindowAudio, Behaviour>(l, "KvWindowAudio")
      .Property<&KvWindowAudio::OpenUseDefault>("OpenUseDefault")
      .Property<&KvWindowAudio::CloseUseDefault>("CloseUseDefault")
      .Property<&KvWindowAudio::OpenUseNotDefault>("OpenUseNotDefault")
      .Property<&KvWindowAudio::NotOpenDefaultEvent>("NotOpenDefaultEvent")
      .Property<&KvWindowAudio::CloseUseNotDefault>("CloseUseNotDefault")
      .Property<&KvWindowAudio::NotCloseDefaultEvent>("NotCloseDefaultEvent");
}

}  // namespace kv

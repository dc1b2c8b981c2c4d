#include "bindings/host/world.h"
#include "bindings/own_object.h"
#include "host/world/kw_head_float_animation.h"
#include "host/world/kw_name_board.h"
#include "host/world/kw_name_board_responder.h"
#include "script/class.h"

namespace kv {

void Lua_KwNameBoard::reg(lua_State* l) {
  script::Class<KwNameBoard, Behaviour>(l, "KwNameBoard")
      .Method<&KwNameBoard::AddWidgetContainer>("AddWidgetContainer")
      .Method<&KwNameBoard::RemoveWidgetContainer>("RemoveWidgetContainer")
      .Method<&KwNameBoard::AddWidgetByType>("AddWidgetByType")
      .Method<&KwNameBoard::RemoveWidgetByType>("RemoveWidgetByType")
      .Method<&KwNameBoard::SetWidgetActive>("SetWidgetActive")
      .Method<&KwNameBoard::GetWidgetsActive>("GetWidgetsActive")
      .Method<&KwNameBoard::SetWidgetScale>("SetWidgetScale")
      .Method<&KwNameBoard::SetNameBoardCamera>("SetNameBoardCamera")
      .Method<&KwNameBoard::UpdateHeadBarPos>("UpdateHeadBarPos")
      .Property<&KwNameBoard::scaleFactor>("scaleFactor");
}

void Lua_Engine_UI_ResponseRaycast::reg(lua_State* l) {
  script::Class<ResponseRaycast, MaskableGraphic>(l, "Engine.UI.ResponseRaycast")
      .Constructor<&NewOnOwnObject<ResponseRaycast>>();
}

void Lua_KwNameBoardResponder::reg(lua_State* l) {
  script::Class<KwNameBoardResponder, ResponseRaycast>(l, "KwNameBoardResponder")
      .Constructor<&NewOnOwnObject<KwNameBoardResponder>>()
      .Method<&KwNameBoardResponder::SetOnClick>("SetOnClick");
}

void Lua_KwHeadFloatAnimation::reg(lua_State* l) {
  using K = KwHeadFloatAnimation;
  script::Class<K, Behaviour>(l, "KwHeadFloatAnimation")
      .Method<&K::RunAnimation>("RunAnimation")
      .Method<&K::GetDuration>("GetDuration")
      .Property<&K::moveUpdate>("moveUpdate")
      .Property<&K::moveDuration>("moveDuration")
      .Property<&K::moveDelay>("moveDelay")
      .Property<&K::moveCurve>("moveCurve")
      .Property<&K::moveTo>("moveTo")
      .Property<&K::scaleUpdate>("scaleUpdate")
      .Property<&K::scaleDuration>("scaleDuration")
      .Property<&K::scaleDelay>("scaleDelay")
      .Property<&K::scaleCurve>("scaleCurve")
      .Property<&K::scaleFrom>("scaleFrom")
      .Property<&K::colorUpdate>("colorUpdate");
}

}  // namespace kv

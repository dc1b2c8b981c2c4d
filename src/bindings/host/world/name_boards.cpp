#include "bindings/host/world.h"
#include "bindings/own_object.h"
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

}  // namespace kv

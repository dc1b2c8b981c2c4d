// Invisible graphics that pointers can hit, for the widgets of a name board.
#pragma once

#include "engine/ui/events/event_handler.h"
#include "engine/ui/graphics/graphic.h"
#include "script/script_function.h"

namespace kv {

// Draws nothing, and is hit all over its rectangle.
class ResponseRaycast : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 protected:
  void OnPopulateMesh(MeshBuilder& /*toFill*/) override {}
};

// A hit on it does not count as a hit on the user interface, so the touch still reaches the game.
class KwNameBoardResponder : public ResponseRaycast, public EventHandler {
  KV_TYPE(ResponseRaycast)

 public:
  KwNameBoardResponder() { Take({EventTriggerType::PointerDown}); }

  void SetOnClick(ScriptFunction onClick) { m_onClick = std::move(onClick); }

  void OnPointerDown(PointerEventData& data) override;

 private:
  ScriptFunction m_onClick;  // (every object under the pointer, front-most first)
};

}  // namespace kv

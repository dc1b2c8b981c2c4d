/*
 * Sends synthetic touches to a square inside a canvas and records in a Lua table what the handlers
 * hear. The objects, the table and the handlers live in Lua globals, because each Run is a chunk
 * of its own. Joining the table into one string lets a single comparison check both which events
 * came and their order.
 */
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "support/game.h"

namespace kv {
namespace {

class ScriptedPointer : public Game {
 protected:
  void SetUp() override {
    Run(R"(
      UI, heard = Engine.UI, {}
      canvas = Engine.SceneObject('canvas')
      canvas:AddComponent(UI.GraphicRaycaster)
      square = Engine.SceneObject('square')
      square.transform:SetParent(canvas.transform, false)
      square:AddComponent(UI.MaskableGraphic))");
  }

  static void Finger(TouchPhase phase, float fromMiddle = 0) {
    Input::QueueTouch(0, phase,
                      Vector2(Screen::Width(), Screen::Height()) / 2.0F + Vector2(fromMiddle, 0));
    Step();
  }
  std::string Heard() { return Eval<std::string>("table.concat(heard, ' ')"); }
};

TEST_F(ScriptedPointer, LuaScriptTakesOnlyTheEventsThatHaveAFunction) {
  // A nil leaves that event without a function. The canvas does have one for down, yet stays
  // silent: the square's own handler takes the press first.
  Run(R"(
    local function say(what) return function(self, data)
      table.insert(heard, self.name .. ':' .. what .. data.delta.x)
    end end
    square:AddComponent(LuaScript):SetLuaObject({name = 'square'}, nil, nil, nil, nil, nil,
      say'enter', say'exit', say'down', say'up', nil, nil, nil, nil)
    canvas:AddComponent(LuaScript):SetLuaObject({name = 'canvas'}, nil, nil, nil, nil, nil,
      nil, nil, say'down', nil, say'begin', say'end', say'drag', say'drop'))");
  Finger(TouchPhase::Began);
  // This frame gives begin20, up20 and drag20: the canvas takes the drag, so the square's press is
  // let go early. Ended repeats position 20, hence the zero deltas after it.
  Finger(TouchPhase::Moved, 20);
  Finger(TouchPhase::Ended, 20);
  EXPECT_EQ(Heard(),
            "square:enter0 square:down0 canvas:begin20 square:up20 canvas:drag20 canvas:drop0 "
            "canvas:end0 square:exit0");
}

TEST_F(ScriptedPointer, ATriggerEntryRaisesItsListenersUntilTheyAreRemoved) {
  Run(R"(
    function listener(data) table.insert(heard, data.clickCount) end
    event = square:AddComponent(UI.EventTrigger):AddEntry(UI.EventTriggerType.PointerClick).callback
    event:AddListener(listener))");
  Finger(TouchPhase::Began);
  Finger(TouchPhase::Ended);
  Run(R"(
    local data = UI.PointerEventData()
    data.clickCount = 7
    event:Invoke(data)
    event:RemoveListener(listener)
    event:Invoke(data))");
  EXPECT_EQ(Heard(), "1 7");
  EXPECT_THAT(ErrorOf("event:AddListener(nil)"), HasSubstr("a function was expected"));
}

}  // namespace
}  // namespace kv

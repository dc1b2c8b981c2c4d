// The fixture for widgets: an image in the middle of the screen, and a finger.
#pragma once

#include <string>

#include "engine/device/input.h"
#include "support/game.h"

namespace kv {

// Scripts see the image's object as `widget`. `note(text)` adds to what Heard() gives.
class TouchedWidget : public Game {
 protected:
  static constexpr Vector2 kInside{640, 360};
  static constexpr Vector2 kOutside{100, 100};

  void SetUp() override {
    Run(R"(
      local canvas = Engine.SceneObject("canvas")
      canvas:AddComponent(Engine.Canvas)
      canvas:AddComponent(Engine.UI.GraphicRaycaster)
      widget = Engine.SceneObject("widget")
      widget.transform:SetParent(canvas.transform, false)
      widget:AddComponent(Engine.UI.Image)
      widget.transform.sizeDelta = Engine.Vector2(100, 100)
      notes = {}
      function note(text) notes[#notes + 1] = tostring(text) end
    )");
    Step();
  }

  static void Finger(TouchPhase phase, Vector2 position = kInside) {
    Input::QueueTouch(0, phase, position);
    Step();
  }
  static void Tap() {
    Finger(TouchPhase::Began);
    Finger(TouchPhase::Ended);
  }

  // The notes since the last call, with spaces between them.
  std::string Heard() {
    const auto heard = Eval<std::string>("table.concat(notes, ' ')");
    Run("notes = {}");
    return heard;
  }
};

}  // namespace kv

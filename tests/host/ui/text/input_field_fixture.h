// A game with input fields on a canvas of 400 by 300, and the hands of a user with a keyboard.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/input.h"
#include "engine/device/input_event.h"
#include "engine/device/screen.h"
#include "engine/device/text_input.h"
#include "host/ui/text/input_field_extend.h"
#include "support/game.h"

namespace kv {

// Reads what scripts cannot see of a field.
class InputFieldInspector {
 public:
  static int Anchor(const InputFieldExtend& field) { return field.m_CaretPosition; }
  static int Focus(const InputFieldExtend& field) { return field.m_CaretSelectPosition; }
  static int DrawStart(const InputFieldExtend& field) { return field.m_DrawStart; }
  static int DrawEnd(const InputFieldExtend& field) { return field.m_DrawEnd; }
  static const MeshBuilder& CaretMesh(const InputFieldExtend& field) { return field.m_Mesh; }
};

// Scripts see `field` and its `label`, a TextExtend of real size 20 whose glyphs are rasterised at
// 32, so that UpScale is 1.6. `Field{name=, size=, position=, lineType=, text=}` makes another, on
// an object of that name. What the fields raise is noted as "changed:<text>" and "ended:<text>".
class InputFields : public Game {
 protected:
  void SetUp() override {
    Screen::SetSize(400, 300);
    Run(R"(
      V2, UI = Engine.Vector2, Engine.UI
      canvas = Engine.SceneObject('canvas')
      canvas:AddComponent(Engine.Canvas)
      canvas:AddComponent(UI.GraphicRaycaster)
      heard = {}
      function hear(name) return function(text) heard[#heard + 1] = name .. ':' .. text end end
      function Field(o)
        o = o or {}
        local object = Engine.SceneObject(o.name or 'field')
        object:SetActive(false)  -- so that the field has its label when it is enabled
        object:AddComponent(UI.Image)
        object.transform:SetParent(canvas.transform, false)
        object.transform.sizeDelta = o.size or V2(200, 40)
        object.transform.anchoredPosition = o.position or V2(0, 0)
        local text = Engine.SceneObject('label')
        text.transform:SetParent(object.transform, false)
        local label = text:AddComponent(TextExtend)
        label.transform.sizeDelta = object.transform.sizeDelta
        label.realFontSize, label.fontSizeType, label.supportRichText = 20, 1, false
        label.color, label.raycastTarget = Engine.Color(0, 0, 0, 1), false
        local input = object:AddComponent(InputFieldExtend)
        input.textComponent = label
        input.lineType = o.lineType or 0
        input.text = o.text or ''
        input.onValueChanged:AddListener(hear('changed'))
        input.onEndEdit:AddListener(hear('ended'))
        object:SetActive(true)
        return input, label
      end
      field, label = Field()
    )");
    Step();
    Heard();
  }

  // Asks the field for the focus, which it takes in the frame's late update.
  void Focus(const std::string& name = "field") {
    Run(name + ":ActivateInputField()");
    Step();
  }

  // Each character as the window gives it: a key of no code that carries it.
  static void Type(std::u16string_view text) {
    for (const char16_t c : text) Event::QueueKey(KeyCode::None, EventModifiers::None, c);
    Step();
  }
  // What an input method composes; the window tells of it with a key of no code and no character.
  static void Compose(std::u16string text) {
    TextInput::QueueComposition(std::move(text));
    Event::QueueKey(KeyCode::None);
    Step();
  }
  static void Press(KeyCode key, EventModifiers modifiers = EventModifiers::None,
                    char16_t character = 0) {
    Event::QueueKey(key, modifiers, character);
    Step();
  }

  // The mouse's button, or a finger, in screen pixels from the lower left corner.
  static void Finger(TouchPhase phase, Vector2 position) {
    Input::QueueTouch(0, phase, position);
    Step();
  }
  static void Tap(Vector2 position) {
    Finger(TouchPhase::Began, position);
    Finger(TouchPhase::Ended, position);
  }

  // The events since the last call, with spaces between them.
  std::string Heard() {
    const auto heard = Eval<std::string>("table.concat(heard, ' ')");
    Run("heard = {}");
    return heard;
  }

  InputFieldExtend& FieldOf(const std::string& name = "field") {
    return *Eval<InputFieldExtend*>(name);
  }
  std::string Text(const std::string& name = "field") { return Eval<std::string>(name + ".text"); }
  std::string Shown(const std::string& name = "label") { return Eval<std::string>(name + ".text"); }
  // Anchor and focus, as scripts read them.
  std::pair<int, int> Selection(const std::string& name = "field") {
    return {Eval<int>(name + ".selectionAnchorPosition"),
            Eval<int>(name + ".selectionFocusPosition")};
  }
};

}  // namespace kv

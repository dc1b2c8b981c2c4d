// The base of controls: it can be pressed and selected, and shows its state.
#pragma once

#include "engine/ui/events/event_handler.h"
#include "engine/ui/graphics/graphic.h"

namespace kv {

// Overrides of the behaviour and event callbacks must call these.
class Selectable : public UIBehaviour, public EventHandler {
  KV_TYPE(UIBehaviour)

 public:
  enum class Transition { None, ColorTint, SpriteSwap };

  Selectable();

  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  Transition GetTransition() const;
  void SetTransition(Transition transition);

  void Select();  // in the current event system

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;

 protected:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
  virtual void DoStateTransition(SelectionState state, bool instant);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kv

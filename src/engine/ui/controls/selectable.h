// The base of controls: it can be pressed and selected, and shows its state.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/events/event_handler.h"
#include "engine/ui/graphics/graphic.h"

namespace kv {

// Overrides of the behaviour and event callbacks must call these.
class Selectable : public UIBehaviour, public EventHandler {
  KV_TYPE(UIBehaviour)

 public:
  enum class Transition { None, ColorTint, SpriteSwap };

  Selectable();

  // The tints multiply the target's colour, and the sprites stand in for an image's own. A change
  // shows with the next change of state, or after ShowState.
  Color normalColor = kWhite;
  Color highlightedColor{0.94F, 0.94F, 0.94F, 1};
  Color pressedColor{0.75F, 0.75F, 0.75F, 1};
  Color disabledColor{0.75F, 0.75F, 0.75F, 0.5F};
  Handle<Sprite> highlightedSprite;
  Handle<Sprite> pressedSprite;
  Handle<Sprite> disabledSprite;

  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  Transition GetTransition() const;
  void SetTransition(Transition transition);
  Graphic* TargetGraphic() const;  // unless one is set, the graphic on its own object
  void SetTargetGraphic(Handle<Graphic> graphic);
  void ShowState();

  void Select();  // in the current event system

  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnSelect(BaseEventData& data) override;
  void OnDeselect(BaseEventData& data) override;

 protected:
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
  // It is instant when no input caused it. The tints and sprites switch at once either way.
  virtual void DoStateTransition(SelectionState state, bool instant);

  bool IsOperable() const { return interactable_ && IsActiveAndEnabled(); }
  bool IsOperatedBy(const PointerEventData& data) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  SelectionState State() const;
  void NoteInput(bool& fact, bool value);
  void ShowLook(Color tint, const Handle<Sprite>& sprite) const;
  void ClearLook() const { ShowLook(kWhite, nullptr); }

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  Handle<Graphic> targetGraphic_;

  bool pointerInside_ = false;
  bool pointerDown_ = false;
  bool selected_ = false;
};

}  // namespace kv

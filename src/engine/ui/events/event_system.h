// Finds what is under a pointer, and keeps the selection.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/ui/events/event_data.h"

namespace kv {

class InputModule;

// It turns input into events through the input module on the same object.
class EventSystem : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static EventSystem* Current();  // the oldest enabled one; null when there is none

  // Replaces the results by the hits of every raycaster at the data's position, front-most first.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

  SceneObject* SelectedObject() const;
  // Tells the old one that it is deselected, then the new one that it is selected. When the old
  // one answers by selecting something, its choice stands.
  void SetSelectedObject(SceneObject* object, BaseEventData* data = nullptr);

  // The enabled input module on its object; null when there is none.
  InputModule* CurrentInputModule() const;

  int pixelDragThreshold = 10;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ListPlace place_;
  Handle<SceneObject> selected_;
};

}  // namespace kv

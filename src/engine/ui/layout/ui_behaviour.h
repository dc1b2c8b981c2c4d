// The base of user-interface components. Adding one gives its object a rectangle transform.
#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/layout/rect_transform.h"

namespace kv {

class UIBehaviour : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  RectTransform& GetRectTransform() const { return static_cast<RectTransform&>(GetTransform()); }

 protected:
  // The rectangle has a new size or pivot. Only note the fact here.
  virtual void OnRectChanged() {}

 private:
  friend class RectTransform;
};

}  // namespace kv

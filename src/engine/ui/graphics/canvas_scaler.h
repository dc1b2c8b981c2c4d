// Sets its canvas's scale factor from the screen's size.
#pragma once

#include "engine/ui/layout/ui_behaviour.h"

namespace kv {

class CanvasScaler : public UIBehaviour {
  KV_TYPE(UIBehaviour)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1;  // for the constant size
  Vector2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0;  // 0 keeps the reference width, 1 the reference height

  float FactorForScreen() const;
};

}  // namespace kv

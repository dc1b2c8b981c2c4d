#include "engine/ui/graphics/canvas_scaler.h"

#include <cmath>

#include "engine/base/describe.h"
#include "engine/device/screen.h"
#include "engine/ui/graphics/canvas.h"

namespace kv {

const Type CanvasScaler::kType =
    Describe<CanvasScaler>("Engine.UI.CanvasScaler")
        .Needs<Canvas>()
        .Field<&CanvasScaler::uiScaleMode>("uiScaleMode")
        .Field<&CanvasScaler::scaleFactor>("scaleFactor")
        .Field<&CanvasScaler::referenceResolution>("referenceResolution")
        .Field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight");

float CanvasScaler::FactorForScreen() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  const Vector2 ratio = Vector2(Screen::Width(), Screen::Height()) / referenceResolution;
  // Mixed as ratios: twice as wide and half as high is no change at the middle setting.
  return std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

}  // namespace kv

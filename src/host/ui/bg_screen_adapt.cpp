#include "host/ui/bg_screen_adapt.h"

#include <cmath>

#include "engine/base/describe.h"
#include "engine/base/log.h"
#include "engine/device/screen.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type BGScreenAdapt::kType = Describe<BGScreenAdapt>("BGScreenAdapt")
                                      .Field<&BGScreenAdapt::mode>("mode")
                                      .Field<&BGScreenAdapt::defaultWidth>("defaultWidth")
                                      .Field<&BGScreenAdapt::defaultHeight>("defaultHeight");

void BGScreenAdapt::OnCreate() {
  canvas = GetSceneObject().GetComponentInParent<Canvas>();
  if (!canvas) {
    Log::Error("没有找到父Canvas!!!");
    return;
  }
  tRectTran = GetSceneObject().GetComponent<RectTransform>();
  defaultAspect = defaultWidth / defaultHeight;
  listener_ = [this] { ResolutionChanged(); };
  screenResolutionChanged += listener_;
}

void BGScreenAdapt::ResolutionChanged() {
  if (!canvas || !tRectTran) return;
  screenAspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
  switch (mode) {
    case Mode::FullScreen: return screenAspect >= defaultAspect ? FitWidth() : FitHeight();
    case Mode::NoShield: return screenAspect < defaultAspect ? FitWidth() : FitHeight();
    case Mode::AlwaybyWidth: return FitWidth();
    case Mode::AlwaysbyHeight: return FitHeight();
  }
}

void BGScreenAdapt::FitWidth() {
  widthAdaption = static_cast<float>(Screen::Width()) / canvas->ScaleFactor();
  Scale(widthAdaption / tRectTran->SizeDelta().x);
}

void BGScreenAdapt::FitHeight() {
  heightAdaption = static_cast<float>(Screen::Height()) / canvas->ScaleFactor();
  Scale(heightAdaption / tRectTran->SizeDelta().y);
}

void BGScreenAdapt::Scale(float factor) {
  if (!std::isfinite(factor)) return;  // the rectangle or the canvas has no size
  bgScale = factor;
  tRectTran->SetLocalScale({bgScale, bgScale, bgScale});
}

}  // namespace kv

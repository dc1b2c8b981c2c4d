// Scales a full-screen background evenly to a screen of another aspect than it was drawn for.
#pragma once

#include "engine/base/callback.h"
#include "engine/ui/graphics/canvas.h"

namespace kv {

class BGScreenAdapt : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  enum class Mode {
    FullScreen,  // covers the screen
    NoShield,    // stays wholly visible
    AlwaybyWidth,
    AlwaysbyHeight,
  };

  // Refits every background, also a disabled one. The scripts fire it through KvUtil.
  static inline Action screenResolutionChanged;

  Mode mode = Mode::FullScreen;
  float defaultWidth = 16;  // the design aspect, read once at creation
  float defaultHeight = 8;

 private:
  void OnCreate() override;
  void OnEnable() override { ResolutionChanged(); }
  void OnStart() override { ResolutionChanged(); }
  void OnDestroy() override { screenResolutionChanged -= listener_; }

  void ResolutionChanged();
  void FitWidth();
  void FitHeight();
  void Scale(float factor);

  Handle<Canvas> canvas;
  Handle<RectTransform> tRectTran;
  float defaultAspect = 0;
  float screenAspect = 0;
  float bgScale = 1;
  float widthAdaption = 0;  // the screen's size in canvas units
  float heightAdaption = 0;
  Action listener_;
};

}  // namespace kv

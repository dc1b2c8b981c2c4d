// A shot of a cutscene: while it runs, the scene is seen through its camera.
#pragma once

#include "engine/cutscene/cutscene_item.h"
#include "engine/graphics/camera.h"

namespace kv {

// Its camera is enabled from its start to its end, and disabled otherwise; give it a depth above
// the game's cameras. Author the camera disabled.
class Shot : public GlobalAction {
  KV_TYPE(GlobalAction)

 public:
  // The camera of the shot that began last and still runs; null when none does.
  static Camera* Showing() { return showing_.Get(); }

  Handle<Camera> camera;

 private:
  void Trigger() override { Show(true); }
  void End() override { Show(false); }
  void Stop() override { Show(false); }
  void ReverseTrigger() override { Show(false); }
  void ReverseEnd() override { Show(true); }

  void Show(bool shown);

  static inline Handle<Camera> showing_;
};

}  // namespace kv

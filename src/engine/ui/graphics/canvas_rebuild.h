// The once-a-frame rebuild of the graphics that have been marked dirty.
#pragma once

#include "engine/scene/behaviour.h"

namespace kv {

enum class CanvasUpdate { PreRender, LatePreRender };

// For a behaviour that takes part in the rebuild.
class CanvasElement {
 public:
  virtual ~CanvasElement() = default;
  virtual void Rebuild(CanvasUpdate step) = 0;

 private:
  friend class CanvasRebuild;

  bool graphicMarked_ = false;
};

// At Stage::Layout each marked element goes through the steps in order, each step for all of them
// before the next. One marked during the rebuild is still served in the same frame.
class CanvasRebuild {
 public:
  // The behaviour must be a CanvasElement. Marking it twice costs no second rebuild.
  static void MarkGraphic(Behaviour& element);

  static void Run();

 private:
  struct Queue;
  static Queue& GraphicQueue();
};

}  // namespace kv

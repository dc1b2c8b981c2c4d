// The once-a-frame rebuild of what has been marked dirty.
#pragma once

#include "engine/scene/behaviour.h"

namespace kv {

enum class CanvasUpdate { Prelayout, Layout, PostLayout, PreRender, LatePreRender };

// For a behaviour that takes part in the rebuild.
class CanvasElement {
 public:
  virtual ~CanvasElement() = default;
  virtual void Rebuild(CanvasUpdate step) = 0;

 private:
  friend class CanvasRebuild;

  bool layoutMarked_ = false;
  bool graphicMarked_ = false;
};

// At Stage::Layout the marked elements go through the layout steps, parents first, and then through
// the graphic steps. One marked during the rebuild is still served in the same frame.
class CanvasRebuild {
 public:
  // The behaviour must be a CanvasElement. Marking it twice costs no second rebuild.
  static void MarkLayout(Behaviour& element);
  static void MarkGraphic(Behaviour& element);

  static void Run();

 private:
  struct Queue;
  static Queue& LayoutQueue();
  static Queue& GraphicQueue();
};

}  // namespace kv
